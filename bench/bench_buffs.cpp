// The buffs' costs. Goals: a buff shop deal with its screen built and refreshed within 0.2 ms; a
// stack added to an owned buff within 1 us; the frame update of 25 owned buff objects within 2 us;
// a three-strike chain lightning among 30 enemies within 10 us; a run frame busy with six magic
// balls, three meteor buffs, three shadows, thrown swords and the random effect among 30 enemies
// within 0.1 ms; a meteor's blast over 10 enemies with its chain lightning within 20 us.
#include "SampleGame.h"

#include "buffs/BuffShopUI.h"
#include "buffs/ElementLightningObj.h"
#include "buffs/EquipmentBuffData.h"
#include "buffs/MeteorBuffObj.h"
#include "character/TargetSensor.h"
#include "buffs/StageBuffData.h"
#include "buffs/StageBuffEffectObject.h"
#include "data/DBManager.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/DamageObj.h"
#include "run/DamageRoot.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/RunLoadout.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The sample tables, a run with its loadout and the in-run screen.
struct SampleRun {
    SampleRun() {
        engine::Log::SetEnabled(false);
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        store->LoadAllTables();
        LoginManager::player = std::make_shared<Player>();
        LoginManager::player->SetNowStage(10);
        engine::GameObject* runObject = engine::GameObject::Create("GameManager");
        run = runObject->AddComponent<GameManager>();
        loadout = runObject->AddComponent<RunLoadout>();
        screen = engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
        app.RunFrames(1);
    }
    ~SampleRun() { LoginManager::player.reset(); }
    engine::Application app;
    DBManager* store = nullptr;
    GameManager* run = nullptr;
    RunLoadout* loadout = nullptr;
    GameUI* screen = nullptr;
};

// A deal as the player meets it in chapter stage 1 of the sample "Game" scene: the shop's screen
// built from the scene's template, a deal of three offers (the draws, the buttons' frames, labels
// and recipes) and the frame that shows it.
void BM_ShopDeal(benchmark::State& state) {
    benchgame::SampleGame game;
    // Far enough on that every sample row is unlocked.
    LoginManager::player->SetNowStage(10);
    GameManager* run = game.Open(1);
    BuffShopUI* shop = GameUI::instance->BuffShop();
    int64_t opened = 0;
    for (auto _ : state) {
        // The driver's player closes it now and then: opened again, untimed.
        if (!shop->IsOpen()) {
            state.PauseTiming();
            run->RewardShopOn(0, {});
            ++opened;
            state.ResumeTiming();
        }
        shop->SetBuff(false);
        game.app->Frame();
        benchmark::DoNotOptimize(shop->stageBuffs);
    }
    state.counters["openings"] = static_cast<double>(opened);
}
BENCHMARK(BM_ShopDeal)->Unit(benchmark::kMicrosecond);

// A stack added to a stage buff the character owns, through the run's loadout and the character's
// buff list to the buff's object, in chapter stage 1 of the sample "Game" scene; its cap never
// stops it.
void BM_StackOnOwnedBuff(benchmark::State& state) {
    benchgame::SampleGame game;
    GameManager* run = game.Open(1);
    // A sample row of a buff kept in the character's list with an object of its own.
    std::shared_ptr<StageBuffData> row;
    for (const auto& [uid, candidate] : *DBManager::instance->stageBuffDic) {
        const int e = static_cast<int>(candidate->effect);
        if (e >= 10 && e <= 45 && (e < 20 || e > 22) && candidate->effect != BuffData::EFFECT::MARATHON &&
            candidate->effect != BuffData::EFFECT::BERSERKER && candidate->effect != BuffData::EFFECT::MANABATTERY) {
            row = candidate;
            break;
        }
    }
    if (row == nullptr) {
        state.SkipWithError("no sample row of a listed buff");
        return;
    }
    run->runLoadout->AddStageBuff(*row, false);
    run->runLoadout->stageBuffDic.at(row->uid)->maxOverlap = 1 << 30;
    for (auto _ : state) run->runLoadout->AddStageBuff(*row, false);
    state.counters["stacks"] = static_cast<double>(run->runLoadout->stageBuffDic.at(row->uid)->overlap);
    state.counters["objects"] = static_cast<double>(run->playerObj->buffObjDic.size());
}
BENCHMARK(BM_StackOnOwnedBuff)->Unit(benchmark::kNanosecond);

// 25 owned buff objects on the character, each running its per-frame rule.
void BM_FrameOfOwnedBuffs(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Application app;
    engine::GameObject* carrier = engine::GameObject::Create("Player");
    std::vector<StageBuffEffectObject*> buffs;
    for (int i = 0; i < 25; ++i) {
        StageBuffData row;
        row.uid = i + 1;
        row.duration = i % 2 == 0 ? 0 : 5;
        row.target = i % 3 == 0 ? -1 : 0;
        auto* buff = engine::GameObject::Create("Buff", carrier)->AddComponent<StageBuffEffectObject>();
        buff->Init(row, GameManager::SIDE::PLAYER, carrier, 1);
        buff->SetBuffOn();
        buff->SetSelfBuff();
        buffs.push_back(buff);
    }
    for (auto _ : state) {
        for (StageBuffEffectObject* buff : buffs) buff->Update();
    }
}
BENCHMARK(BM_FrameOfOwnedBuffs)->Unit(benchmark::kNanosecond);

// An enemy that keeps the strikes it takes and never dies of them.
class StruckEnemy : public EnemyObject {
public:
    float taken = 0;
    void Damaged(float damage, int, bool, bool, int) override { taken += damage; }
};

// A three-strike chain lightning among 30 enemies standing in a row: each strike's search for the
// nearest other enemy within reach.
void BM_ChainAmongThirtyEnemies(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Application app;
    std::vector<StruckEnemy*> enemies;
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* body = engine::GameObject::Create("Enemy");
        body->tag = "Enemy";
        body->transform().SetPosition({static_cast<float>(i) * 0.5f, 0, 0});
        body->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 1.2f});
        auto* enemy = body->AddComponent<StruckEnemy>();
        body->AddComponent<EnemyCollideSensor>()->enemyObject = enemy;
        enemies.push_back(enemy);
    }
    auto* chain = engine::GameObject::Create("Chain")->AddComponent<ElementLightningObj>();
    app.RunFrames(1);
    for (auto _ : state) {
        chain->Init(enemies[15], 100, 3);
        chain->Active();
        chain->Update();
        chain->Update();
    }
    benchmark::DoNotOptimize(enemies[15]->taken);
}
BENCHMARK(BM_ChainAmongThirtyEnemies)->Unit(benchmark::kMicrosecond);

// The stage buffs of a busy frame, bought as the shop grants them: the three magic balls (a pair
// each), the three meteors, three shadow stacks and the three thrown swords; and the random effect
// with its meteor, rolling every 4.1 s.
void OwnBusyBuffs(GameManager& run) {
    for (const int uid : {23, 24, 25, 20, 21, 22, 14, 14, 14, 38, 39, 40}) {
        if (const auto row = DBManager::instance->GetStageBuffData(uid)) run.runLoadout->AddStageBuff(*row, false);
    }
    for (const int uid : {71, 72}) {
        const auto row = DBManager::instance->GetEquipmentBuffData(uid);
        if (row == nullptr) continue;
        row->delay = 1.5f;
        run.runLoadout->AddEquipmentBuff(row, false);
    }
}

// A frame of chapter stage 1 with 30 stand-ins about and the character holding the buffs above:
// the balls circle and strike, a double jump's meteor falls every second, the shadows replay an
// attack and the swords are thrown twice a second, as the schemes would fire them, while the random
// effect spins and fires its outcomes.
void BM_BusyFrameWithCompanions(benchmark::State& state) {
    benchgame::BusyRun busy(30, true);
    OwnBusyBuffs(*busy.run);
    int64_t frame = 0;
    for (auto _ : state) {
        CharacterObject* character = busy.run->playerObj;
        if (frame % 30 == 0) {
            character->ActiveMeteor();
            character->ActiveBuff(14, std::string("Attack1"));
        }
        if (frame % 15 == 0) {
            for (const int effect : {38, 39, 40}) character->ActiveBuff(effect);
        }
        ++frame;
        if (busy.Frame()) {
            state.PauseTiming();
            busy.Open();
            OwnBusyBuffs(*busy.run);
            state.ResumeTiming();
        }
    }
    state.counters["runs"] = static_cast<double>(busy.runs);
}
BENCHMARK(BM_BusyFrameWithCompanions)->Unit(benchmark::kMicrosecond);

// The same frame with no buff bought or fired: what the companions add is the difference.
void BM_BusyFrameWithoutCompanions(benchmark::State& state) {
    benchgame::BusyRun busy(30, true);
    for (auto _ : state) {
        if (busy.Frame()) {
            state.PauseTiming();
            busy.Open();
            state.ResumeTiming();
        }
    }
    state.counters["runs"] = static_cast<double>(busy.runs);
}
BENCHMARK(BM_BusyFrameWithoutCompanions)->Unit(benchmark::kMicrosecond);

// A lightning meteor's blast over the 10 enemies its area holds, its element landing on all of
// them and its chain lightning striking three: the hits, the debuffs, the chain's strikes and
// their damage numbers.
// Chapter stage 1 held still with the meteor buff owned and 10 stand-ins about.
struct MeteorBlastScene {
    void Open() {
        game.reset();
        game = std::make_unique<benchgame::SampleGame>();
        game->EquipStartingSword();
        run = game->Open(1);
        game->app->RunUntil([&] { return run->playerObj != nullptr && run->playerObj->control; }, 30);
        run->TheStageRoot()->MoveStop();
        const auto row = DBManager::instance->GetStageBuffData(22);
        row->chance1 = 100;
        run->runLoadout->AddStageBuff(*row, false);
        meteor = run->playerObj->buffObjDic.at(22)->GetComponent<MeteorBuffObj>();
        enemies = benchgame::AddWalkers(run->gameSceneManager->enemyRoot, 10);
        game->app->RunFrames(1);
        chain = meteor->effectObj2->GetComponent<ElementLightningObj>();
    }

    std::unique_ptr<benchgame::SampleGame> game;
    GameManager* run = nullptr;
    MeteorBuffObj* meteor = nullptr;
    ElementLightningObj* chain = nullptr;
    std::vector<EnemyObject*> enemies;
};

void BM_MeteorBlastOverTenEnemies(benchmark::State& state) {
    MeteorBlastScene scene;
    scene.Open();
    int64_t blasts = 0;
    for (auto _ : state) {
        MeteorBuffObj* meteor = scene.meteor;
        meteor->targetSensor->ClearList();
        for (EnemyObject* enemy : scene.enemies) meteor->targetSensor->targetList.emplace_back(enemy->bodyObj);
        meteor->Explode();
        scene.chain->Update();
        scene.chain->Update();
        // The chain ends, as it does once its strikes are out.
        meteor->effectObj2->SetActive(false);
        if (++blasts % 64 != 0) continue;
        // Untimed, what a run does between blasts: a frame, which lets go of the routines that
        // ended, and the numbers' return to the pool at the end of their display (without them
        // every blast would make new numbers and the routine list would only grow).
        state.PauseTiming();
        DamageRoot* numbers = scene.run->DamageNumbers();
        while (!numbers->activeObjs.empty()) numbers->NonactiveDamage(numbers->activeObjs.back());
        scene.game->app->RunFrames(1);
        // Some 35 game seconds in, the held run leaves for the loading screen, which frees the
        // meteor and the stand-ins: a new run takes over.
        if (engine::SceneManager::ActiveScene() == "Loading") scene.Open();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(scene.enemies[0]->life);
}
BENCHMARK(BM_MeteorBlastOverTenEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
