// The character's costs. Goals: one frame of the character running and attacking on a map, and
// one frame of each control scheme's combo and of a level-3 rush against ten enemies, physics
// included, each within 0.05 ms.
#include "SampleGame.h"

#include "character/AttackEffectObject.h"
#include "character/CharacterObject.h"
#include "character/WeaponObj.h"
#include "character/WeaponSword3Obj.h"
#include "engine/Application.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"
#include "tests/run/SampleStandEnemy.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The sample's stand enemies (the shipped template, row "100") kept in front of the character,
// past any life a run could take, one a unit apart from 1.5 ahead. The scroll carries them past
// the character within about half a second: one that has fallen behind is put back to its place
// ahead, and one gone out of play (a fall) is spawned again, untimed, so that the timed frames
// meet them all in reach, as a crowd the run keeps bringing on. "inReach" is how many stood within
// six units ahead per timed frame, "putBacks" how many were put back per frame, "hitsPerRun" how
// many hit boxes reached one in a run.
class StandsAhead {
public:
    StandsAhead(benchgame::BusyRun& busy, int count) : busy(busy), count(count) { Spawn(); }

    // Whether one of them is to be put back; counts those in reach.
    bool Astray() {
        const float x = Character().x;
        bool astray = false;
        for (EnemyObject* stand : stands) {
            if (Strayed(*stand, x)) {
                astray = true;
            } else if (stand->transform().position().x <= x + 6) {
                ++inReach;
            }
        }
        ++frames;
        return astray;
    }

    void PutBack() {
        const engine::Vector3 at = Character();
        for (size_t i = 0; i < stands.size(); ++i) {
            EnemyObject* stand = stands[i];
            if (!Strayed(*stand, at.x)) continue;
            ++putBacks;
            if (stand->gameObject()->activeInHierarchy()) {
                stand->transform().SetPosition(Place(i, at));
                if (stand->m_rigidbody) stand->m_rigidbody->SetVelocity({0, 0});
            } else {
                Tally(*stand);
                stands[i] = Spawn(i, at);
            }
        }
    }

    // The run opened again with new stands, the last run's counted.
    void Reopen() {
        TallyAll();
        busy.Open();
        Spawn();
    }

    void Report(benchmark::State& state) {
        TallyAll();
        state.counters["putBacks"] = static_cast<double>(putBacks) / static_cast<double>(frames);
        state.counters["inReach"] = static_cast<double>(inReach) / static_cast<double>(frames);
        state.counters["hitsPerRun"] = static_cast<double>(hits) / static_cast<double>(busy.runs);
    }

private:
    static bool Strayed(EnemyObject& stand, float characterX) {
        const float x = stand.transform().position().x;
        return !stand.gameObject()->activeInHierarchy() || x < characterX - 1 || x > characterX + 12;
    }
    static engine::Vector3 Place(size_t i, engine::Vector3 character) {
        return {character.x + 1.5f + static_cast<float>(i), character.y + 0.4f, 0};
    }
    engine::Vector3 Character() const { return busy.run->playerObj->transform().position(); }

    void Spawn() {
        const engine::Vector3 at = Character();
        for (size_t i = 0; i < static_cast<size_t>(count); ++i) stands.push_back(Spawn(i, at));
    }
    EnemyObject* Spawn(size_t i, engine::Vector3 character) {
        EnemyObject* stand = SpawnSampleStand(*busy.run, Place(i, character));
        stand->maxLife = stand->life = engine::Decimal(1'000'000'000);
        stand->bodyObj->AddComponent<benchgame::Struck>();
        return stand;
    }

    void Tally(EnemyObject& stand) { hits += stand.bodyObj->GetComponent<benchgame::Struck>()->hits; }
    void TallyAll() {
        for (EnemyObject* stand : stands) Tally(*stand);
        stands.clear();
    }

    benchgame::BusyRun& busy;
    int count;
    std::vector<EnemyObject*> stands;
    int64_t inReach = 0;
    int64_t frames = 0;
    int64_t hits = 0;
    int64_t putBacks = 0;
};

// Frames of chapter stage 1 on the sample "Game" scene, the character running with a sample weapon
// in hand and the shipped clips, attacking through the in-run screen (the driver's taps; the
// charging sword's as short holds), its swings' hit boxes meeting the stands in front of it. Each
// frame holds the whole scene; "swinging" is the share of frames with a hit box out.
void SwingingFrames(benchmark::State& state, const char* weapon, int stands) {
    benchgame::BusyRun busy(0, weapon);
    StandsAhead ahead(busy, stands);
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
        const bool astray = ahead.Astray();
        if (again || astray) {
            state.PauseTiming();
            if (again) {
                ahead.Reopen();
            } else {
                ahead.PutBack();
            }
            state.ResumeTiming();
        }
    }
    ahead.Report(state);
    state.counters["swinging"] = static_cast<double>(swinging) / static_cast<double>(frames);
}

// The starting sword among eight stands.
void BM_CharacterFrameRunningAndAttacking(benchmark::State& state) { SwingingFrames(state, "sword1", 8); }
BENCHMARK(BM_CharacterFrameRunningAndAttacking)->Unit(benchmark::kMicrosecond);

// A sample weapon of each control scheme among ten stands, one row per scheme.
void BM_SchemeComboFrame(benchmark::State& state, const char* weapon) { SwingingFrames(state, weapon, 10); }
BENCHMARK_CAPTURE(BM_SchemeComboFrame, basic, "sword1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemeComboFrame, evade, "sword4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemeComboFrame, charge, "sword5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemeComboFrame, bullet, "sword6")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SchemeComboFrame, earthquake, "sword7")->Unit(benchmark::kMicrosecond);

// A frame of a level-3 rush of the charging sword on chapter stage 1 among ten stands: the rush
// box on and off many times a second. Each rush is charged again, untimed, once it has finished;
// "rushing" is the share of timed frames in a rush.
void BM_LevelThreeRushFrame(benchmark::State& state) {
    benchgame::BusyRun busy(0, "sword5");
    StandsAhead stands(busy, 10);
    int64_t frames = 0;
    int64_t rushing = 0;
    auto charge = [&] {
        auto* scheme = dynamic_cast<WeaponSword3Obj*>(busy.run->playerObj->weaponObj);
        if (scheme == nullptr) return;
        scheme->AttackDown();
        busy.game->app->RunSeconds(0.15 + 3 * busy.run->playerObj->attackDelay);
        scheme->AttackUp();
        busy.game->app->RunSeconds(0.12);
        stands.PutBack();
    };
    charge();
    for (auto _ : state) {
        const bool again = busy.Frame();
        ++frames;
        const auto* scheme = dynamic_cast<const WeaponSword3Obj*>(busy.run->playerObj->weaponObj);
        const bool inRush = scheme != nullptr && scheme->pushEnemyOn && scheme->chargeLevel == 3;
        rushing += inRush;
        const bool astray = stands.Astray();
        if (again || !inRush || astray) {
            state.PauseTiming();
            if (again) stands.Reopen();
            if (again || !inRush) {
                charge();
            } else {
                stands.PutBack();
            }
            state.ResumeTiming();
        }
    }
    stands.Report(state);
    state.counters["rushing"] = static_cast<double>(rushing) / static_cast<double>(frames);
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
