// The map gimmicks' and the wind field's frames on chapter stage 1 of the sample pack. Goals: a
// whole run frame with a 30-segment water stream, with a sandstorm pushing 10 enemies, with 5
// falling rocks and the bonus box, and a wind-field frame striking 20 enemies, each within the
// 0.1 ms frame budget.
#include "SampleGame.h"

#include "character/CharacterObject.h"
#include "character/InfiniteWindFieldObj.h"
#include "data/DBManager.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "run/DamageRoot.h"
#include "run/DropItem.h"
#include "run/GameManager.h"
#include "run/Gimmick_bonusBox.h"
#include "run/Gimmick_rock.h"
#include "run/Gimmick_sandstorm.h"
#include "run/Gimmick_water.h"
#include "run/StageRoot.h"
#include "tests/run/SampleStandEnemy.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Chapter stage 1 past its opening, the scroll stopped so that what a benchmark sets up stays on
// screen, the spawner's own launches stopped and the character out of harm's way.
class GimmickStage {
public:
    GimmickStage() {
        game.EquipStartingSword();
        run = game.Open(1);
        game.app->RunUntil([&] { return run->playerObj != nullptr && run->playerObj->control; }, 30);
        run->StopGimmickRoutines();
        run->TheStageRoot()->MoveStop();
        run->TheStageRoot()->SetStopBoss(true);
        character()->SetSuperAmorOn(true);
    }
    CharacterObject* character() const { return run->playerObj; }
    engine::Vector3 at() const { return character()->transform().position(); }
    void Frame() {
        character()->SetLife(character()->maxLife);
        game.app->Frame();
    }
    void Launch(int background) {
        run->StartCoroutine(run->LaunchGimmick(background));
        game.app->RunFrames(1);
    }

    benchgame::SampleGame game;
    GameManager* run = nullptr;
};

std::vector<EnemyObject*> SpawnStands(GimmickStage& stage, int count, float x) {
    std::vector<EnemyObject*> made;
    for (int i = 0; i < count; ++i) {
        made.push_back(SpawnSampleStand(*stage.run, {x + 0.1f * static_cast<float>(i % 5), stage.at().y + 0.4f, 0}));
    }
    stage.game.app->RunFrames(2);
    return made;
}

void KeepAlive(const std::vector<EnemyObject*>& enemies) {
    for (EnemyObject* enemy : enemies) enemy->life = engine::Decimal(1'000'000'000);
}

// The frame of the stopped stage with nothing launched, against which the gimmicks' frames weigh.
void BM_FrameOfTheStoppedStage(benchmark::State& state) {
    GimmickStage stage;
    for (auto _ : state) stage.Frame();
}
BENCHMARK(BM_FrameOfTheStoppedStage)->Unit(benchmark::kMicrosecond);

// The stream poured again with 30 segments, stepping down and left from above the character.
void PourThirtySegments(GimmickStage& stage) {
    Gimmick_water* water = stage.run->gimmick_water;
    if (water == nullptr) {
        stage.Launch(4);
        water = stage.run->gimmick_water;
    } else {
        water->ResetList();
        water->gameObject()->SetActive(true);
        water->StartMove();
    }
    const engine::Vector3 top = stage.at() + engine::Vector3{6, 6, 0};
    for (int i = 1; water->waterN < 30; ++i) {
        const engine::Vector3 corner = top + engine::Vector3{-0.4f * static_cast<float>(i), -0.2f * static_cast<float>(i), 0};
        if (i % 2 == 1) water->MoveLeft(corner);
        else water->MoveDown(corner);
    }
}

void BM_FrameWithThirtySegmentWaterStream(benchmark::State& state) {
    GimmickStage stage;
    PourThirtySegments(stage);
    int64_t frame = 0;
    for (auto _ : state) {
        stage.Frame();
        // Poured again before it has drained.
        if (++frame % 60 == 0) {
            state.PauseTiming();
            PourThirtySegments(stage);
            state.ResumeTiming();
        }
    }
    state.counters["segments"] = static_cast<double>(stage.run->gimmick_water->gimmick_Water_Verticals.size());
}
BENCHMARK(BM_FrameWithThirtySegmentWaterStream)->Unit(benchmark::kMicrosecond);

// A standing sandstorm ahead of the character, raised again from the same object.
Gimmick_sandstorm* RaiseSandstorm(GimmickStage& stage) {
    for (Gimmick_sandstorm* old : stage.run->gimmick_sandstormList) old->gameObject()->SetActive(false);
    stage.Launch(2);
    Gimmick_sandstorm* storm = stage.run->gimmick_sandstormList.back();
    storm->moveX = 0;
    storm->transform().SetPosition({stage.at().x + 5, stage.at().y, 0});
    return storm;
}

void BM_FrameWithSandstormPushingTenEnemies(benchmark::State& state) {
    GimmickStage stage;
    Gimmick_sandstorm* storm = RaiseSandstorm(stage);
    std::vector<EnemyObject*> enemies = SpawnStands(stage, 10, storm->transform().position().x);
    int64_t frame = 0;
    size_t caught = 0;
    for (auto _ : state) {
        stage.Frame();
        caught = std::max(caught, storm->hitEnemy.size());
        if (!storm->gameObject()->activeSelf() || ++frame % 120 == 0) {
            // The storm again over the enemies it has pushed away.
            state.PauseTiming();
            KeepAlive(enemies);
            storm = RaiseSandstorm(stage);
            for (EnemyObject* enemy : enemies) {
                const engine::Vector3 p = enemy->transform().position();
                enemy->transform().SetPosition({storm->transform().position().x, p.y, p.z});
            }
            state.ResumeTiming();
        }
    }
    state.counters["caught"] = static_cast<double>(caught);
}
BENCHMARK(BM_FrameWithSandstormPushingTenEnemies)->Unit(benchmark::kMicrosecond);

// Five rocks thrown at once and the bonus box sent across, again each time the rocks are down; the
// coins the last ones left are hidden first, as a running stage carries them off the screen, so the
// next rocks' coins reuse them.
void ThrowRocksAndBox(GimmickStage& stage) {
    for (DropItem* coin : stage.run->TheStageRoot()->gameObject()->GetComponentsInChildren<DropItem>()) {
        coin->gameObject()->SetActive(false);
    }
    stage.run->gimmick_rock_randomNum = {5, 5};
    stage.run->gimmick_rock_randomDelay = {0, 0};
    stage.Launch(3);
    stage.run->StartCoroutine(stage.run->BonusBoxOn());
    stage.game.app->RunFrames(1);
}

void BM_FrameWithFiveFallingRocksAndTheBonusBox(benchmark::State& state) {
    GimmickStage stage;
    ThrowRocksAndBox(stage);
    for (auto _ : state) {
        stage.Frame();
        if (stage.run->gimmick_rockList.size() >= 5) {
            state.PauseTiming();
            ThrowRocksAndBox(stage);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameWithFiveFallingRocksAndTheBonusBox)->Unit(benchmark::kMicrosecond);

// The timed frame, in a function of its own so that a profiler can take it alone
// (valgrind --tool=callgrind --toggle-collect='*WindFieldOverTheCrowd*'). The frame is not its last
// call: a tail jump into it would leave the function without the return that ends the collection.
[[gnu::noinline]] void WindFieldOverTheCrowd(GimmickStage& stage, engine::Transform& box, engine::Vector3 over) {
    box.SetPosition(over);
    stage.Frame();
    benchmark::ClobberMemory();
}

// A frame in which the wind field comes over 20 standing enemies at once, each struck (argument 1);
// with argument 0 the same frame with the field off, which weighs the crowd and the field's box by
// themselves. The physics world follows the scroll by moving the character, so the field reaching
// enemies that stand in their map is its box moving onto them. The run plays at 30 frames a second
// here, so two frames in three hold a second physics step, in which the struck enemies fly off.
void BM_WindFieldFrameStrikingTwentyEnemies(benchmark::State& state) {
    GimmickStage stage;
    const bool fieldOn = state.range(0) != 0;
    InfiniteWindFieldObj* field = stage.character()->infiniteWindFieldObj;
    engine::Transform& box = field->transform();
    const engine::Vector3 home = box.localPosition();
    std::vector<EnemyObject*> enemies = SpawnStands(stage, 20, box.position().x + 6);
    std::vector<engine::Vector3> places;
    for (EnemyObject* enemy : enemies) places.push_back(enemy->transform().position());
    const engine::Decimal full(1'000'000'000);
    int64_t struck = 0;
    const auto placeBack = [&] {
        for (size_t i = 0; i < enemies.size(); ++i) {
            enemies[i]->life = full;
            enemies[i]->transform().SetPosition(places[i]);
            if (enemies[i]->m_rigidbody) enemies[i]->m_rigidbody->SetVelocity({0, 0});
        }
    };
    const auto reacting = [&] {
        return !stage.run->DamageNumbers()->activeObjs.empty() ||
               std::any_of(enemies.begin(), enemies.end(), [](const EnemyObject* enemy) { return enemy->GetKnockBackOn(); });
    };
    for (auto _ : state) {
        state.PauseTiming();
        // The struck ones flew off: back in their places with the field behind them, where the last
        // strike's numbers and knock-backs run out, as they do before the field meets another crowd,
        // and then standing in their places again.
        box.SetLocalPosition(home);
        placeBack();
        for (int n = 0; n < 90 && reacting(); ++n) stage.Frame();
        placeBack();
        if (fieldOn && !stage.character()->infiniteWindFieldOn) stage.character()->StartInfiniteWindField();
        stage.Frame();
        // The timed frame has a physics step, in which the contacts begin.
        while (engine::Time::FixedTicks() + engine::Time::FixedStepTicks() > engine::Time::TimeTicks() + engine::Time::DeltaTicks())
            stage.Frame();
        // Over the crowd where it stands now.
        float x = 0;
        for (EnemyObject* enemy : enemies) x += enemy->transform().position().x / static_cast<float>(enemies.size());
        const engine::Vector3 over{x, box.position().y, 0};
        state.ResumeTiming();
        WindFieldOverTheCrowd(stage, box, over);
        state.PauseTiming();
        for (EnemyObject* enemy : enemies) struck += enemy->life < full ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["struck"] = benchmark::Counter(static_cast<double>(struck), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindFieldFrameStrikingTwentyEnemies)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
