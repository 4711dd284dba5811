#pragma once
// The sample pack's "Game" scene for benchmarks: a chapter stage opened as the lobby opens it and
// played by the driver's player, a busy run with the sample's walking enemies about the character,
// and the stand-ins of the benchmarks that hold a scene still.
#include "app/AutoPlay.h"
#include "character/AttackEffectObject.h"
#include "character/CharacterObject.h"
#include "client/ClientComponentTypes.h"
#include "client/PrefabManager.h"
#include "data/DBManager.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "enemies/EnemyParts.h"
#include "engine/Application.h"
#include "data/EquipmentData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "lobby/LobbyScene.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameScene.h"
#include "run/GameSceneManager.h"
#include "run/MapManager.h"
#include "run/RunLayers.h"
#include "run/StageData.h"
#include "run/StageItemObject.h"
#include "run/StageRoot.h"
#include "tests/run/SampleStandEnemy.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace benchgame {

inline double Now() { return engine::Time::ToSeconds(engine::Time::UnscaledTicks()); }

constexpr const char* kGoldTemplate = "Bench/Gold";

inline engine::GameObject* MakeGold(engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("Gold", parent, false);
    object->tag = "Item";
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.6f, 0.6f});
    box->SetTrigger(true);
    object->AddComponent<StageItemGoldObj>();
    object->SetActive(true);
    return object;
}

// The sample pack loaded once per application, and a chapter stage opened in it as the lobby opens it.
class SampleGame {
public:
    SampleGame() {
        engine::Log::SetEnabled(false);
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        app = std::make_unique<engine::Application>();
        RegisterClientComponentTypes(app->templates().componentTypes());
        engine::GameObject::Create("DBManager")->AddComponent<DBManager>()->LoadAllTables();
        engine::GameObject::Create("MapManager")->AddComponent<MapManager>()->LoadMapTextResource();
        LoginManager::player = std::make_shared<Player>();
        app->templates().Register(kGoldTemplate, MakeGold);
        engine::Random::Global().Seed(7);
        // Where the result screen's confirm leads.
        engine::SceneManager::Register("Loading", [] {});
        engine::SceneManager::Register("Lobby", [] { BuildLobbyScene(); });
    }
    ~SampleGame() {
        player.reset();
        LoginManager::player.reset();
        LoginManager::stageMode = StageMode::CHAPTER;
        app.reset();
    }

    // The sample's first character with the starting sword (or the sample weapon named) in hand.
    void EquipStartingSword(const char* weapon = "sword1") {
        LoginManager::player->AddCharacterDic(DBManager::instance->characterDic->At(1));
        auto sword = std::make_shared<EquipmentData>();
        sword->SetData(*DBManager::instance->GetEquipmentData(weapon));
        LoginManager::player->SetEquip(static_cast<int>(EquipmentSlotType::WEAPON), sword);
    }

    // Answers the run controller of chapter stage `number`, its scene set up on the first frame and
    // the driver's player at the in-run screen's buttons.
    GameManager* Open(int number) {
        const auto row = DBManager::instance->GetStageData(static_cast<int>(StageData::MapType::STAGE), number);
        if (row == nullptr) return nullptr;
        engine::SettingsStore::Main().SetInt("selectStage", row->uid);
        LoginManager::stageMode = StageMode::CHAPTER;
        if (!BuildGameScene()) return nullptr;
        // The sample content has no coin picture yet: the maps' coins come from a template of ours.
        auto& items = PrefabManager::instance->stageItemPrefabs;
        const auto gold = static_cast<std::size_t>(StageItemData::ItemType::GOLD);
        if (items.size() <= gold) items.resize(gold + 1);
        items[gold] = kGoldTemplate;
        GameManager* run = GameManager::instance;
        // The equipment grant answers at once, as the back end would a moment later.
        run->grantItems = [](std::vector<ConfirmPurchaseData>, std::function<void()> done) { done(); };
        player = std::make_unique<AutoPlay>();
        player->Start();
        app->RunFrames(1);
        return run;
    }

    std::unique_ptr<engine::Application> app;
    std::unique_ptr<AutoPlay> player;
};

// The stand-in enemy of the benchmarks that hold a scene still: a flying body walking to and fro
// between the world's x -9 and 9, its body sensor tagged as an enemy's, so the character's reach
// and hit boxes meet it. Five rows, far enough apart that only bodies of one row pass through each
// other.
class Walker : public engine::Component {
public:
    float speed = 2;  // units a second
    engine::Rigidbody2D* body = nullptr;

    void FixedUpdate() override {
        const float x = transform().position().x;
        if (x < -9) speed = std::abs(speed);
        if (x > 9) speed = -std::abs(speed);
        body->SetVelocity({speed, 0});
    }
};

// Counts the character's hit boxes that reach a stand-in's body. It acts on their layer alone:
// taking every layer, it would keep the body paired with the ground and blocks, which the enemy's
// own takers decline.
class Struck : public engine::Component {
public:
    static constexpr uint32_t kTriggerLayers = 1u << runlayers::kCharacterAttack;
    int64_t hits = 0;
    void OnTriggerEnter2D(engine::Collider2D* other) override {
        if (other->GetComponent<AttackEffectObject>() != nullptr) ++hits;
    }
};

// Stand-ins spread across the world's -9 to 9.
inline std::vector<EnemyObject*> AddWalkers(engine::GameObject* parent, int count) {
    std::vector<EnemyObject*> enemies;
    for (int i = 0; i < count; ++i) {
        auto* root = engine::GameObject::Create("Walker", parent, false);
        root->transform().SetPosition({-9 + 18 * static_cast<float>(i) / static_cast<float>(count),
                                       -2.0f + 1.5f * static_cast<float>(i % 5), 0});
        auto* walker = root->AddComponent<Walker>();
        walker->body = root->AddComponent<engine::Rigidbody2D>();
        walker->body->SetGravityScale(0);
        walker->body->SetFreezeRotation(true);
        walker->speed = 1.0f + 0.1f * static_cast<float>(i);
        auto* enemy = root->AddComponent<EnemyObject>();
        enemy->maxLife = enemy->life = engine::Decimal(1'000'000'000);
        auto* body = engine::GameObject::Create("Body", root);
        body->tag = "Enemy";
        body->layer = enemyparts::kBodyLayer;
        auto* box = body->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.8f, 1.2f});
        box->SetTrigger(true);
        body->AddComponent<EnemyCollideSensor>()->enemyObject = enemy;
        body->AddComponent<Struck>();
        enemy->bodyObj = body;
        root->SetActive(true);
        enemies.push_back(enemy);
    }
    return enemies;
}

// The sample's walking enemy, as the maps' slots and the run's random enemies bring it on.
constexpr const char* kWalkerUid = "101";
// Where the walkers come on and are counted, from the character along the stage: ahead of it, as
// the run brings enemies on from the right; behind it they soon leave play at the screen's edge.
constexpr float kWalkFrom = -3.5f;
constexpr float kWalkTo = 14.5f;
constexpr float kComeOnFrom = 4;
constexpr int kComingOnPerFrame = 2;

// Chapter stage 1 kept in full swing for frame benchmarks, with the sample's walking enemies about
// the character at their real life: one that dies (the death effect, the drop roll, its coins flown
// to the character) or leaves play is replaced by another ahead, a pooled one taken back as a map
// does, so that the scene holds as many all along. Opened again (by the caller, untimed) once it
// has run 8 seconds past the start map's stop, has ended, or its scroll has stood still for
// 2 seconds ("stands").
class BusyRun {
public:
    BusyRun(int walkers, bool sword) : BusyRun(walkers, sword ? "sword1" : nullptr) {}
    // With the sample weapon of that uid in hand (none: bare-handed).
    BusyRun(int walkers, const char* weapon) : walkerCount(walkers), weapon(weapon) { Open(); }

    void Open() {
        if (run != nullptr) Tally();
        game.reset();
        game = std::make_unique<SampleGame>();
        if (weapon != nullptr) game->EquipStartingSword(weapon);
        run = game->Open(1);
        ended = false;
        run->onRunEnd = [this](const GameManager::RunResult&) { ended = true; };
        // Through the opening and the start map's stop.
        game->app->RunUntil([&] {
            return run->playerObj != nullptr && run->playerObj->control && run->TheStageRoot()->moveOn &&
                   run->TheStageRoot()->transform().localPosition().x < -1;
        }, 30);
        const float x = run->playerObj->transform().position().x;
        for (int i = 0; i < walkerCount; ++i) {
            ComeOn(x + kComeOnFrom + (kWalkTo - kComeOnFrom) * static_cast<float>(i) / static_cast<float>(walkerCount));
        }
        until = movedAt = Now();
        until += 8;
        ++runs;
    }

    // One frame; answers whether the run is to be opened again.
    bool Frame() {
        game->app->Frame();
        KeepWalkersOn();
        const float x = run->TheStageRoot()->transform().localPosition().x;
        if (x != lastX) movedAt = Now();
        lastX = x;
        const bool stand = Now() - movedAt > 2;
        stands += stand;
        CountInReach();
        return Now() >= until || ended || stand;
    }

    // Walkers within reach per frame so far: in play, within their span from the character (counted
    // on every eighth frame, which costs the timed frames next to nothing).
    double InReachPerFrame() const { return counted > 0 ? static_cast<double>(inReach) / static_cast<double>(counted) : 0; }

    // What the runs so far did, the open one included.
    void Tally() {
        gold += run->gold;
        walkers.clear();
    }

    std::unique_ptr<SampleGame> game;
    GameManager* run = nullptr;
    std::vector<EnemyObject*> walkers;
    int64_t runs = 0;
    int64_t stands = 0;
    int64_t gold = 0;
    int64_t walkerDeaths = 0;   // walkers killed
    int64_t walkersGone = 0;    // walkers that left play alive
    int64_t walkersCome = 0;    // walkers brought on, the first of each run included

private:
    static bool InPlay(const EnemyObject& enemy) { return !enemy.dead && enemy.gameObject()->activeInHierarchy(); }

    // Just above the character's height, so that it lands on the ground there or falls out of play.
    void ComeOn(float x) {
        const float y = run->playerObj->transform().position().y + 1;
        if (EnemyObject* enemy = SpawnSampleEnemy(*run, kWalkerUid, {x, y, 0})) {
            walkers.push_back(enemy);
            ++walkersCome;
        }
    }

    void KeepWalkersOn() {
        if (walkers.empty() && walkerCount == 0) return;
        const auto gone = std::remove_if(walkers.begin(), walkers.end(), [this](EnemyObject* enemy) {
            if (InPlay(*enemy)) return false;
            (enemy->dead ? walkerDeaths : walkersGone) += 1;
            return true;
        });
        walkers.erase(gone, walkers.end());
        if (run->playerObj == nullptr || run->stop) return;
        const float x = run->playerObj->transform().position().x;
        auto& random = engine::Random::Global();
        for (int n = 0; n < kComingOnPerFrame && static_cast<int>(walkers.size()) < walkerCount; ++n) {
            ComeOn(x + random.Range(kWalkTo - 4, kWalkTo));
        }
    }

    void CountInReach() {
        if (frames++ % 8 != 0) return;
        ++counted;
        if (walkers.empty() || run->playerObj == nullptr) return;
        const float x = run->playerObj->transform().position().x;
        for (const EnemyObject* walker : walkers) {
            const float from = walker->transform().position().x - x;
            if (InPlay(*walker) && from >= kWalkFrom - 0.5f && from <= kWalkTo + 0.5f) ++inReach;
        }
    }

    int64_t frames = 0;
    int64_t counted = 0;
    int64_t inReach = 0;
    int walkerCount;
    const char* weapon;
    double until = 0;
    double movedAt = 0;
    float lastX = 0;
    bool ended = false;
};

}  // namespace benchgame
