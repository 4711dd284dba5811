// The run as the player meets it: the "Game" scene of the sample pack built from its template,
// played through the in-run screen's buttons on the virtual clock.
#include "app/AutoPlay.h"
#include "character/CharacterObject.h"
#include "client/ClientComponentTypes.h"
#include "client/PrefabManager.h"
#include "data/DBManager.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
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
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameScene.h"
#include "run/GameSceneManager.h"
#include "run/MapManager.h"
#include "run/StageData.h"
#include "run/StageItemObject.h"
#include "run/StageRoot.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

double Now() { return engine::Time::ToSeconds(engine::Time::UnscaledTicks()); }

constexpr const char* kGoldTemplate = "Bench/Gold";

engine::GameObject* MakeGold(engine::GameObject* parent) {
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
        engine::SceneManager::Register("Lobby", [] {});
    }
    ~SampleGame() {
        player.reset();
        LoginManager::player.reset();
        LoginManager::stageMode = 1;
        app.reset();
    }

    // Answers the run controller of chapter stage `number`, its scene set up on the first frame and
    // the driver's player at the in-run screen's buttons.
    GameManager* Open(int number) {
        const auto row = DBManager::instance->GetStageData(static_cast<int>(StageData::MapType::STAGE), number);
        if (row == nullptr) return nullptr;
        engine::SettingsStore::Main().SetInt("selectStage", row->uid);
        LoginManager::stageMode = 1;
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

// A flying body that moves to and fro in front of the character, its body sensor tagged as an enemy's,
// so the character's reach and hit boxes meet it. Five rows, far enough apart that only bodies of one
// row pass through each other.
class Walker : public engine::Component {
public:
    float speed = 2;
    float left = -9;
    float right = 9;
    engine::Rigidbody2D* body = nullptr;

    void FixedUpdate() override {
        const float x = transform().position().x;
        if (x < left) speed = std::abs(speed);
        if (x > right) speed = -std::abs(speed);
        body->SetVelocity({speed, 0});
    }
};

void AddWalkers(engine::GameObject* parent, int count) {
    for (int i = 0; i < count; ++i) {
        auto* root = engine::GameObject::Create("Walker", parent, false);
        root->transform().SetPosition({-9.0f + 18.0f * static_cast<float>(i) / static_cast<float>(count),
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
        body->layer = 7;
        auto* box = body->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.8f, 1.2f});
        box->SetTrigger(true);
        body->AddComponent<EnemyCollideSensor>()->enemyObject = enemy;
        enemy->bodyObj = body;
        root->SetActive(true);
    }
}

// One frame of a chapter run in full swing: the character running, jumping and attacking through
// the in-run screen, 30 moving bodies with their sensors around it, the maps' coins picked up and
// counted on the info bar, maps chaining. Goal: 0.1 ms or less (Release). Each run is opened again
// (untimed) once it has run 8 seconds past the buff-shop stop, has ended, or its scroll has stood
// still for 2 seconds ("stands").
void BM_BusyRunFrame(benchmark::State& state) {
    std::unique_ptr<SampleGame> game;
    GameManager* run = nullptr;
    double until = 0;
    double movedAt = 0;
    float lastX = 0;
    bool ended = false;
    int64_t runs = 0;
    int64_t stands = 0;
    int64_t gold = 0;
    const auto open = [&] {
        if (run != nullptr) gold += run->gold;
        game.reset();
        game = std::make_unique<SampleGame>();
        run = game->Open(1);
        ended = false;
        run->onRunEnd = [&ended](const GameManager::RunResult&) { ended = true; };
        // Through the opening and the start map's stop.
        game->app->RunUntil([&] {
            return run->playerObj != nullptr && run->playerObj->control && run->TheStageRoot()->moveOn &&
                   run->TheStageRoot()->transform().localPosition.x < -1;
        }, 30);
        AddWalkers(run->gameSceneManager->enemyRoot, 30);
        until = movedAt = Now();
        until += 8;
        ++runs;
    };
    open();
    for (auto _ : state) {
        game->app->Frame();
        const float x = run->TheStageRoot()->transform().localPosition.x;
        if (x != lastX) movedAt = Now();
        lastX = x;
        const bool stand = Now() - movedAt > 2;
        if (Now() >= until || ended || stand) {
            state.PauseTiming();
            stands += stand;
            open();
            state.ResumeTiming();
        }
    }
    state.counters["runs"] = static_cast<double>(runs);
    state.counters["goldPerRun"] = static_cast<double>(gold) / static_cast<double>(runs);
    state.counters["stands"] = static_cast<double>(stands);
}
BENCHMARK(BM_BusyRunFrame)->Unit(benchmark::kMicrosecond);

// Chapter stage N of the sample pack from its opening through the run's end to the result screen's
// confirm, played by the driver's player on the virtual clock. Goal: 500 game seconds or more per
// second of wall time ("rate"). A run that comes to a stand for good (the scroll held for 20 s) or
// plays 10 minutes stops there; "ended" tells how many runs reached their end.
void BM_ChapterStageOnTheVirtualClock(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    double gameSeconds = 0;
    int64_t ends = 0;
    int64_t maps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<SampleGame>();
        GameManager* run = game->Open(number);
        if (run == nullptr) {
            state.SkipWithError("the stage did not open");
            return;
        }
        bool ended = false;
        run->onRunEnd = [&ended](const GameManager::RunResult&) { ended = true; };
        const double start = Now();
        double movedAt = start;
        float lastX = 0;
        state.ResumeTiming();
        while (engine::SceneManager::ActiveScene() != "Loading" && Now() - start < 600 && Now() - movedAt < 20) {
            game->app->Frame();
            const float x = run->TheStageRoot()->transform().localPosition.x;
            if (x != lastX) movedAt = Now();
            lastX = x;
        }
        state.PauseTiming();
        gameSeconds += Now() - start;
        ends += ended;
        maps += run->mapUseNum;
        game.reset();
        state.ResumeTiming();
    }
    state.counters["rate"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["gameSeconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["ended"] = benchmark::Counter(static_cast<double>(ends), benchmark::Counter::kAvgIterations);
    state.counters["maps"] = benchmark::Counter(static_cast<double>(maps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChapterStageOnTheVirtualClock)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
