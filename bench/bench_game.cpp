// The run as the player meets it: the "Game" scene of the sample pack built from its template,
// played through the in-run screen's buttons on the virtual clock.
#include "SampleGame.h"

#include "enemies/EnemyData.h"
#include "run/EnemyItemObj.h"
#include "run/GameManager.h"
#include "tests/run/SampleStandEnemy.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

using benchgame::Now;
using benchgame::SampleGame;

// The feedback of a busy fight: a sample stand enemy comes on just ahead of the character and dies
// to a hit every half second (its death effect, the kill buffs, the drop roll and its ten coins
// flying to the character and picked up), 10 damage numbers rising and a camera shake running.
struct Feedback {
    int64_t frame = 0;
    int64_t deaths = 0;

    void Frame(GameManager& run) {
        ++frame;
        const engine::Vector3 at = run.playerObj->transform().position();
        if (frame % 30 == 0) Kill(run, at);
        if (frame % 6 == 0) run.ShowDamage({at.x + 3, at.y + 2, 0}, 123, 0);
        if (frame % 60 == 1) run.CameraShakeStart(1.2f, 0.2f);
    }

private:
    void Kill(GameManager& run, engine::Vector3 at) {
        EnemyObject* enemy = SpawnSampleStand(run, {at.x + 3, at.y, 0});
        if (enemy == nullptr) return;
        enemy->enemyData->goldDrop = {10, 11};
        enemy->life = engine::Decimal(1);
        enemy->PlayerAttacked(10, AttackEffectObject::AttackType::MELEE, 0, 1, false, {}, -1);
        deaths += enemy->dead ? 1 : 0;
    }
};

// One frame of a chapter run in full swing: the character running, jumping and attacking through
// the in-run screen, 30 moving bodies with their sensors around it, the maps' coins picked up and
// counted on the info bar, maps chaining, with the feedback of a busy fight above. Goal: 0.1 ms or
// less (Release). Each run is opened again (untimed) once it has run 8 seconds past the buff-shop
// stop, has ended, or its scroll has stood still for 2 seconds ("stands").
void BM_BusyRunFrame(benchmark::State& state) {
    benchgame::BusyRun busy(30, false);
    Feedback feedback;
    int64_t deaths = 0;
    int64_t coins = 0;  // placed by every kill, the character's own among them
    const auto countCoins = [&coins](GameManager& run) {
        run.onEnemyKilled = [&coins](const EnemyObject&, const std::array<int, 4>& drops) { coins += drops[2]; };
    };
    countCoins(*busy.run);
    for (auto _ : state) {
        feedback.Frame(*busy.run);
        if (busy.Frame()) {
            state.PauseTiming();
            busy.Open();
            countCoins(*busy.run);
            deaths += feedback.deaths;
            feedback = {};
            state.ResumeTiming();
        }
    }
    busy.Tally();
    state.counters["deaths"] = static_cast<double>(deaths + feedback.deaths);
    state.counters["coinsDropped"] = static_cast<double>(coins);
    state.counters["runs"] = static_cast<double>(busy.runs);
    state.counters["goldPerRun"] = static_cast<double>(busy.gold) / static_cast<double>(busy.runs);
    state.counters["stands"] = static_cast<double>(busy.stands);
    state.counters["inReach"] = busy.InReachPerFrame();
}
BENCHMARK(BM_BusyRunFrame)->Unit(benchmark::kMicrosecond);

// Chapter stage N of the sample pack from its opening through the run's end to the result screen's
// confirm, played by the driver's player on the virtual clock. Goal: 1,000 game seconds or more per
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
        int64_t runMaps = 0;
        state.ResumeTiming();
        while (engine::SceneManager::ActiveScene() != "Loading" && Now() - start < 600 && Now() - movedAt < 20) {
            game->app->Frame();
            // The result screen's confirm leads to the loading screen: the run's objects are gone then.
            if (engine::SceneManager::ActiveScene() == "Loading") break;
            runMaps = run->mapUseNum;
            const float x = run->TheStageRoot()->transform().localPosition().x;
            if (x != lastX) movedAt = Now();
            lastX = x;
        }
        state.PauseTiming();
        gameSeconds += Now() - start;
        ends += ended;
        maps += runMaps;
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
