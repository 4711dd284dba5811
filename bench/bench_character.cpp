// Cost of the character's damage entry: every hit and every automatic tick of a run passes it.
#include "character/CharacterObject.h"
#include "engine/Application.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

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
