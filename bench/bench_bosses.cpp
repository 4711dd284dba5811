// The boss fights' costs on the sample "Game" scene, the bosses built from the shipped templates as
// the boss map builds them. Goals (Release): a fight frame (the character, the boss in its patterns,
// 10 bullets in flight, the in-run screen) within the run's 0.1 ms frame; a boss created with its
// Init within 0.2 ms; a draw of the next pattern by the record rule within 50 ns; a tournament
// goblin's frame (minion, runners, bullet) within the run frame; the prototype's distance check
// within 100 ns.
#include "SampleGame.h"

#include "bosses/BossFrame.h"
#include "bosses/MageBossObj.h"
#include "bosses/PrototypeBossObj.h"
#include "bosses/TmGoblinBossObj.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyShots.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Chapter stage 1 past its opening, the character in control and out of harm's way.
class BossStage {
public:
    BossStage() {
        for (const auto& [uid, row] : *DBManager::instance->enemyDic) LoginManager::player->SetEnemyFirstAppear(uid);
        run = game.Open(1);
        game.app->RunUntil([&] { return run->playerObj != nullptr && run->playerObj->control; }, 30);
        run->playerObj->SetInvincibleOn(true);
    }

    // A boss of a table-06 row, made and handed its data as the boss map does it.
    EnemyObject* Bring(const std::string& uid) {
        const auto row = DBManager::instance->GetEnemyData(uid);
        GameSceneManager* scene = run->gameSceneManager;
        EnemyObject* boss = run->enemyKinds.Create(EnemyKindRegistry::BossKind(row->index), scene->bossRoot);
        if (boss == nullptr) return nullptr;
        scene->bossRoot->transform().SetLocalPosition(boss->bossRootPosition);
        run->bossObj = boss;
        boss->SetData(std::make_shared<EnemyData>(*row));
        boss->SetStatRevise(100, 100, 0, 0, 1);
        boss->chapter = 1;
        boss->Init();
        return boss;
    }

    benchgame::SampleGame game;
    GameManager* run = nullptr;
};

// A frame of the mage's fight over the running stage: its throw series, groggy windows and returns
// go on as the frames pass, with 10 of its bullets drifting slowly out in front of the character.
// The mage takes the character's hits but does not die, so every frame timed is one of a living
// fight; its own throws come and go beside the 10.
void BM_BossFightFrame(benchmark::State& state) {
    BossStage stage;
    auto* mage = dynamic_cast<MageBossObj*>(stage.Bring("302"));
    if (mage == nullptr) {
        state.SkipWithError("no mage");
        return;
    }
    mage->undying = true;
    stage.game.app->RunUntil([&] { return mage->bossAppear; }, 10);
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* bullet = enemyshots::Take(*mage, mage->bulletObj, enemyshots::Kind::BULLET, {-1, 0.3f * static_cast<float>(i), 0});
        auto* box = bullet != nullptr ? bullet->GetComponent<EnemyLongAtk>() : nullptr;
        if (box == nullptr) continue;
        box->SetEnemyObject(mage);
        box->Init({-1, 0, 0}, 1, {1e6f, 1}, 0.01f, 0);
        box->ActiveEffect();
    }
    const auto flying = [&] {
        int n = 0;
        for (const engine::GameObject* bullet : mage->usedBulletList) n += bullet->activeInHierarchy() ? 1 : 0;
        return n;
    };
    // Sampled now and then, untimed: the bullets in flight and whether the mage is in a pattern.
    double bullets = 0;
    double inPattern = 0;
    int samples = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        stage.game.app->Frame();
        if (++frames % 256 == 0) {
            state.PauseTiming();
            bullets += flying();
            inPattern += mage->frame.patternOn ? 0 : 1;
            ++samples;
            state.ResumeTiming();
        }
    }
    state.counters["bullets"] = samples > 0 ? bullets / samples : flying();
    state.counters["inPattern"] = samples > 0 ? inPattern / samples : 0;
    state.counters["alive"] = mage->dead ? 0 : 1;
}
BENCHMARK(BM_BossFightFrame)->Unit(benchmark::kMicrosecond);

// A boss of each built kind made from its template, handed its row and strength and initialised;
// it is taken away again (untimed) for the next one.
void BM_BossCreateWithInit(benchmark::State& state) {
    BossStage stage;
    const std::string uid = std::to_string(301 + state.range(0));
    int made = 0;
    for (auto _ : state) {
        EnemyObject* boss = stage.Bring(uid);
        state.PauseTiming();
        if (boss != nullptr) {
            ++made;
            stage.run->bossObj = nullptr;
            engine::GameObject::DestroyImmediate(boss->gameObject());
        }
        state.ResumeTiming();
    }
    state.counters["made"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BossCreateWithInit)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// A frame of the tournament goblin's fight: a throw with its bullet and running minion, then a
// charge with its four runners, over and over as the frames pass.
void BM_TournamentBossFightFrame(benchmark::State& state) {
    BossStage stage;
    auto* goblin = dynamic_cast<TmGoblinBossObj*>(stage.Bring("20301"));
    if (goblin == nullptr) {
        state.SkipWithError("no tournament goblin");
        return;
    }
    goblin->standbyTime = goblin->frame.standbyTime = 1000;
    stage.game.app->RunUntil([&] { return goblin->bossAppear; }, 10);
    int next = 2;
    for (auto _ : state) {
        // A new pattern as soon as the last one idles the boss: the throw and the charge in turn.
        if (goblin->frame.patternOn) {
            state.PauseTiming();
            goblin->frame.patternOn = false;
            goblin->StartPattern(next);
            next = next == 2 ? 3 : 2;
            state.ResumeTiming();
        }
        stage.game.app->Frame();
    }
    state.counters["minions"] = static_cast<double>(goblin->p3SubBulletList.size());
    state.counters["alive"] = goblin->dead ? 0 : 1;
}
BENCHMARK(BM_TournamentBossFightFrame)->Unit(benchmark::kMicrosecond);

// The prototype's distance check, each call past the check delay so that it acts.
void BM_PrototypeDistanceCheck(benchmark::State& state) {
    BossStage stage;
    auto* prototype = dynamic_cast<PrototypeBossObj*>(stage.Bring("309"));
    if (prototype == nullptr) {
        state.SkipWithError("no prototype");
        return;
    }
    for (auto _ : state) {
        prototype->LastCheckDistanceTime = -1;
        prototype->CheckDistance();
    }
    benchmark::DoNotOptimize(prototype->bossMoveRoot);
}
BENCHMARK(BM_PrototypeDistanceCheck);

// The next pattern by the record rule over a uniform draw of three, and over weights.
void BM_RecordRuleDraw(benchmark::State& state) {
    engine::Random::Global().Seed(7);
    std::vector<int> record;
    const std::vector<int> weights{40, 30, 30};
    const bool weighted = state.range(0) != 0;
    for (auto _ : state) {
        const int n = weighted ? BossFrame::RecordRule(record, [&] { return BossFrame::WeightedDraw(weights, 100); })
                               : BossFrame::RecordRule(record, [] { return BossFrame::UniformDraw(3); });
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_RecordRuleDraw)->Arg(0)->Arg(1);

}  // namespace
