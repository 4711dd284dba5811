// The character's costs. Goals: one frame of the character running and attacking on a map, and
// one frame of each control scheme's combo and of a level-3 rush through ten enemies, physics
// included, each within 0.05 ms.
#include "SampleGame.h"

#include "character/AttackEffectObject.h"
#include "character/CharacterObject.h"
#include "character/WeaponObj.h"
#include "character/WeaponSword3Obj.h"
#include "engine/Application.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

// A frame of chapter stage 1 on the sample "Game" scene, the character running with the starting
// sword and the shipped clips, attacking through the in-run screen, its swings' hit boxes meeting
// the stand-in enemies walking in front of it. The frame holds the whole scene; "swinging" is the
// share of frames with a hit box out, "hitsPerRun" how many hit boxes reached a stand-in in a run.
void BM_CharacterFrameRunningAndAttacking(benchmark::State& state) {
    benchgame::BusyRun busy(8, true);
    int64_t frames = 0;
    int64_t swinging = 0;
    for (auto _ : state) {
        const bool again = busy.Frame();
        ++frames;
        if (const WeaponObj* weapon = busy.run->playerObj->weaponObj) {
            for (const AttackEffectObject* box : weapon->atkEffectList) {
                if (box->gameObject()->activeInHierarchy()) {
                    ++swinging;
                    break;
                }
            }
        }
        if (again) {
            state.PauseTiming();
            busy.Open();
            state.ResumeTiming();
        }
    }
    busy.Tally();
    state.counters["swinging"] = static_cast<double>(swinging) / static_cast<double>(frames);
    state.counters["hitsPerRun"] = static_cast<double>(busy.hits) / static_cast<double>(busy.runs);
    state.counters["stands"] = static_cast<double>(busy.stands);
}
BENCHMARK(BM_CharacterFrameRunningAndAttacking)->Unit(benchmark::kMicrosecond);

// A frame of chapter stage 1 with a sample weapon of each control scheme in hand and ten stand-ins
// about; the driver's attack taps reach the scheme through the in-run screen (the charging sword's
// as short holds). One row per scheme.
void BM_SchemeComboFrame(benchmark::State& state, const char* weapon) {
    benchgame::BusyRun busy(10, weapon);
    int64_t frames = 0;
    int64_t swinging = 0;
    for (auto _ : state) {
        const bool again = busy.Frame();
        ++frames;
        for (const AttackEffectObject* box : busy.run->playerObj->weaponObj->atkEffectList) {
            if (box->gameObject()->activeInHierarchy()) {
                ++swinging;
                break;
            }
        }
        if (again) {
            state.PauseTiming();
            busy.Open();
            state.ResumeTiming();
        }
    }
    busy.Tally();
    state.counters["swinging"] = static_cast<double>(swinging) / static_cast<double>(frames);
    state.counters["hitsPerRun"] = static_cast<double>(busy.hits) / static_cast<double>(busy.runs);
}
BENCHMARK_CAPTURE(BM_SchemeComboFrame, basic, "sword1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemeComboFrame, evade, "sword4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemeComboFrame, charge, "sword5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemeComboFrame, bullet, "sword6")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemeComboFrame, earthquake, "sword7")->Unit(benchmark::kMicrosecond);

// A frame of a level-3 rush of the charging sword on chapter stage 1 among ten stand-ins: the rush
// box on and off many times a second. Each rush is charged again, untimed, once it has finished;
// "rushing" is the share of timed frames in a rush.
void BM_LevelThreeRushFrame(benchmark::State& state) {
    benchgame::BusyRun busy(10, "sword5");
    int64_t frames = 0;
    int64_t rushing = 0;
    auto charge = [&] {
        auto* scheme = dynamic_cast<WeaponSword3Obj*>(busy.run->playerObj->weaponObj);
        if (scheme == nullptr) return;
        scheme->AttackDown();
        busy.game->app->RunSeconds(0.15 + 3 * busy.run->playerObj->attackDelay);
        scheme->AttackUp();
        busy.game->app->RunSeconds(0.12);
    };
    charge();
    for (auto _ : state) {
        const bool again = busy.Frame();
        ++frames;
        const auto* scheme = dynamic_cast<const WeaponSword3Obj*>(busy.run->playerObj->weaponObj);
        const bool inRush = scheme != nullptr && scheme->pushEnemyOn && scheme->chargeLevel == 3;
        rushing += inRush;
        if (again || !inRush) {
            state.PauseTiming();
            if (again) busy.Open();
            charge();
            state.ResumeTiming();
        }
    }
    busy.Tally();
    state.counters["rushing"] = static_cast<double>(rushing) / static_cast<double>(frames);
    state.counters["hitsPerRun"] = static_cast<double>(busy.hits) / static_cast<double>(busy.runs);
}
BENCHMARK(BM_LevelThreeRushFrame)->Unit(benchmark::kMicrosecond);

// A hit with the ability, buff and ground cuts and a guard, on a character that never dies; the
// invincibility it starts is cleared so that every iteration takes the whole way.
void BM_CharacterDamagedWithCuts(benchmark::State& state) {
    engine::Application app;
    auto* character = engine::GameObject::Create("Player")->AddComponent<CharacterObject>();
    character->Init();
    character->maxLife = engine::Decimal(1'000'000'000);
    character->abilityDefendUp = 10.5f;
    character->buffDef = 20;
    character->onGroundDef = 5;
    character->isGrounded = true;
    character->isGuard = true;
    const engine::Decimal damage = *engine::Decimal::Parse("123.45");
    for (auto _ : state) {
        character->life = character->maxLife;
        character->invincibleOn = false;
        character->CharacterDamaged(nullptr, damage, false, AttackEffectObject::AttackType::MELEE, false, false);
        benchmark::DoNotOptimize(character->life);
    }
}
BENCHMARK(BM_CharacterDamagedWithCuts);

// The boss fight's per-second tick.
void BM_CharacterDamagedTick(benchmark::State& state) {
    engine::Application app;
    auto* character = engine::GameObject::Create("Player")->AddComponent<CharacterObject>();
    character->Init();
    character->maxLife = engine::Decimal(1'000'000'000);
    const engine::Decimal damage = *engine::Decimal::Parse("12.5");
    for (auto _ : state) {
        character->life = character->maxLife;
        character->CharacterDamaged(nullptr, damage, true, AttackEffectObject::AttackType::NONE, false, false);
        benchmark::DoNotOptimize(character->life);
    }
}
BENCHMARK(BM_CharacterDamagedTick);

}  // namespace
