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
#include "engine/Object.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A chapter stage past its opening, the character in control and out of harm's way.
class BossStage {
public:
    explicit BossStage(int number = 1) {
        for (const auto& [uid, row] : *DBManager::instance->enemyDic) LoginManager::player->SetEnemyFirstAppear(uid);
        run = game.Open(number);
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

// The mage as chapter stage 4 meets it, its mid boss over the running stage, with 10 of its
// bullets drifting slowly out in front of the character. The mage takes the character's hits but
// does not die, so the stage repeats its mid-boss map while the fight goes on.
struct MageFight {
    BossStage stage{4};
    MageBossObj* mage = nullptr;
    engine::Handle<engine::GameObject> fighting;

    bool Start() {
        stage.game.app->RunUntil(
            [&] {
                mage = dynamic_cast<MageBossObj*>(stage.run->bossObj);
                if (mage != nullptr) mage->undying = true;
                return mage != nullptr && mage->bossAppear;
            },
            120);
        if (mage == nullptr || !mage->bossAppear) return false;
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* bullet =
                enemyshots::Take(*mage, mage->bulletObj, enemyshots::Kind::BULLET, {-1, 0.3f * static_cast<float>(i), 0});
            auto* box = bullet != nullptr ? bullet->GetComponent<EnemyLongAtk>() : nullptr;
            if (box == nullptr) continue;
            box->SetEnemyObject(mage);
            box->Init({-1, 0, 0}, 1, {1e6f, 1}, 0.01f, 0);
            box->ActiveEffect();
        }
        fighting = engine::Handle<engine::GameObject>(mage->gameObject());
        return true;
    }
    bool Going() const { return fighting && !mage->dead; }
    void Frame(benchmark::State&) { stage.game.app->Frame(); }
    void Sample(std::map<std::string, double>& sums) const {
        for (const engine::GameObject* bullet : mage->usedBulletList) sums["bullets"] += bullet->activeInHierarchy() ? 1 : 0;
    }
};

// Frames of a fight, made anew (untimed) every `fightFrames` frames, well before the driver's run
// could end it, so that every frame timed is one of a living fight; `Fight` answers Start (false:
// no fight), Going, Frame and Sample (the fight's counters, added up now and then).
template <typename Fight>
void TimeFightFrames(benchmark::State& state, std::int64_t fightFrames) {
    constexpr std::int64_t kSampleEvery = 250;
    auto fight = std::make_unique<Fight>();
    if (!fight->Start()) {
        state.SkipWithError("no fight");
        return;
    }
    std::map<std::string, double> sums;
    int samples = 0;
    int fights = 1;
    std::int64_t frames = 0;
    for (auto _ : state) {
        fight->Frame(state);
        if (++frames % kSampleEvery != 0) continue;
        state.PauseTiming();
        const bool going = fight->Going();
        if (going) {
            fight->Sample(sums);
            ++samples;
        }
        if (!going || frames % fightFrames == 0) {
            fight.reset();
            fight = std::make_unique<Fight>();
            ++fights;
            if (!going || !fight->Start()) {
                state.ResumeTiming();
                state.SkipWithError(going ? "no fight" : "the fight ended before its time");
                break;
            }
        }
        state.ResumeTiming();
    }
    for (const auto& [name, sum] : sums) state.counters[name] = samples > 0 ? sum / samples : 0;
    state.counters["fights"] = fights;
}

// A frame of the mage's fight: its throw series, groggy windows and returns go on as the frames
// pass; a fight lasts 50 s of game time.
void BM_BossFightFrame(benchmark::State& state) { TimeFightFrames<MageFight>(state, 3000); }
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

// The tournament goblin as a tournament's final boss fights: it takes the character's hits but
// never dies; a throw with its bullet and running minion, then a charge with its four runners.
struct TournamentGoblinFight {
    BossStage stage;
    TmGoblinBossObj* goblin = nullptr;
    engine::Handle<engine::GameObject> fighting;
    int next = 2;

    bool Start() {
        goblin = dynamic_cast<TmGoblinBossObj*>(stage.Bring("20301"));
        if (goblin == nullptr) return false;
        goblin->undying = true;
        goblin->standbyTime = goblin->frame.standbyTime = 1000;
        stage.game.app->RunUntil([&] { return goblin->bossAppear; }, 10);
        fighting = engine::Handle<engine::GameObject>(goblin->gameObject());
        return goblin->bossAppear;
    }
    bool Going() const { return fighting && !goblin->dead; }
    void Frame(benchmark::State& state) {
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
    void Sample(std::map<std::string, double>& sums) const {
        sums["minions"] += static_cast<double>(goblin->p3SubBulletList.size());
    }
};

// A frame of that fight, the throw and the charge in turn; a fight lasts 20 s of game time.
void BM_TournamentBossFightFrame(benchmark::State& state) { TimeFightFrames<TournamentGoblinFight>(state, 1250); }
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
