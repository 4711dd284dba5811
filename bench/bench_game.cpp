// The run as the player meets it: the "Game" scene of the sample pack built from its template,
// played through the in-run screen's buttons on the virtual clock.
#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "client/ClientComponentTypes.h"
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "client/PrefabManager.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "run/StageItemObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameResultUI.h"
#include "run/GameScene.h"
#include "run/GameSceneManager.h"
#include "run/GameUI.h"
#include "run/MapManager.h"
#include "run/StageData.h"
#include "run/StageRoot.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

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
    }
    ~SampleGame() {
        LoginManager::player.reset();
        LoginManager::stageMode = 1;
        app.reset();
    }

    // Answers the run controller of chapter stage `number`, its scene set up on the first frame.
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
        app->RunFrames(1);
        return GameManager::instance;
    }

    std::unique_ptr<engine::Application> app;
};

// A player that taps the in-run screen's buttons: the buff shop's close, jump while the character
// stands at a wall, attack on a cadence.
class ScriptedTaps {
public:
    void Frame() {
        if (tapWait > 0 && --tapWait > 0) return;
        GameUI* screen = GameUI::instance;
        GameManager* run = GameManager::instance;
        if (screen == nullptr || run == nullptr) return;
        if (BuffShopUI* shop = screen->buffShopUI; shop != nullptr && shop->IsOpen()) {
            Tap(shop->closeButton);
            return;
        }
        CharacterObject* character = run->playerObj;
        StageRoot* stage = run->TheStageRoot();
        if (character == nullptr || stage == nullptr) return;
        const double now = engine::Time::time();
        if (stage->isBlocked && now - lastJump > 0.25) {
            if (Tap(Button(screen, "Panel/JumpButton"))) lastJump = now;
            return;
        }
        if (now - lastAttack > 0.3 && Tap(Button(screen, "Panel/AttackButton"))) lastAttack = now;
    }


private:
    static engine::UIButton* Button(GameUI* screen, const char* path) {
        engine::Transform* found = screen->transform().Find(path);
        return found != nullptr ? found->gameObject()->GetComponent<engine::UIButton>() : nullptr;
    }
    bool Tap(engine::UIButton* button) {
        if (button == nullptr || !button->gameObject()->activeInHierarchy()) return false;
        engine::Input::TapPointer(engine::Application::Current()->ui().WorldToScreen(button->transform().position()));
        tapWait = 3;
        return true;
    }

    int tapWait = 0;
    double lastJump = -1e9;
    double lastAttack = -1e9;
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

// One frame of a chapter run in full swing: the character running and attacking through the
// in-run screen, 30 walking bodies with their sensors around it, the maps' coins picked up and
// counted on the info bar, maps chaining. Each run is opened again (untimed) once it has run
// 8 seconds past the buff-shop stop or comes to a stand.
void BM_BusyRunFrame(benchmark::State& state) {
    std::unique_ptr<SampleGame> game;
    ScriptedTaps taps;
    GameManager* run = nullptr;
    double until = 0;
    int64_t frames = 0;
    int64_t runs = 0;
    int64_t standing = 0;
    const auto open = [&] {
        game.reset();
        game = std::make_unique<SampleGame>();
        run = game->Open(1);
        taps = ScriptedTaps();
        // Through the opening and the start map's stop.
        game->app->RunUntil([&] {
            taps.Frame();
            return run->playerObj != nullptr && run->playerObj->control && run->TheStageRoot()->moveOn &&
                   run->TheStageRoot()->transform().localPosition.x < -1;
        }, 30);
        AddWalkers(run->gameSceneManager->enemyRoot, 30);
        until = Now() + 8;
        ++runs;
    };
    open();
    for (auto _ : state) {
        taps.Frame();
        game->app->Frame();
        ++frames;
        if (Now() >= until || run->stop || run->TheStageRoot()->isBlocked) {
            state.PauseTiming();
            standing += run->TheStageRoot()->isBlocked;
            open();
            state.ResumeTiming();
        }
    }
    state.counters["runs"] = static_cast<double>(runs);
    state.counters["gold"] = static_cast<double>(run->gold);
    state.counters["standing"] = static_cast<double>(standing);
}
BENCHMARK(BM_BusyRunFrame)->Unit(benchmark::kMicrosecond);

// Chapter stage N of the sample pack from its opening to the run's end, played through the in-run
// screen on the virtual clock. Goal: 500 game seconds or more per second of wall time ("rate").
// A run that comes to a stand for good (the character held at a wall for 20 s) or plays 10 minutes
// stops there; "ended" tells how many runs reached their end.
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
        ScriptedTaps taps;
        bool ended = false;
        run->onRunEnd = [&ended](const GameManager::RunResult&) { ended = true; };
        const double start = Now();
        double movedAt = start;
        float lastX = 0;
        state.ResumeTiming();
        while (!ended && Now() - start < 600 && Now() - movedAt < 20) {
            taps.Frame();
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
