/*
 * Turns an enemy's entry into the area into one hit, with a roll for the element and a push that
 * depends on whether the enemy is grounded.
 */
#include "buffs/ImpactAreaObj.h"

#include "buffs/BuffHits.h"
#include "character/AttackEffectObject.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/Random.h"

void ImpactAreaObj::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    if (sensor == nullptr) return;
    CharacterObject* character = buffhits::Character();
    const int roll = engine::Random::Global().Range(0, 100);
    const int elementChance = character != nullptr ? character->buffElementChance : 0;
    int debuff = -1;
    // The character's bonus scales the base chance only, in whole percent: chance 20, debuffUp 10
    // and bonus 50 give 20 + 10 + 10 = 40 against the roll.
    if (chance + debuffUp + chance * elementChance / 100 >= roll) {
        if (character != nullptr) buffhits::UseElement(*character);
        debuff = ElementDebuff();
    }
    const engine::Vector2 push = sensor->CheckGround() ? engine::Vector2{14, 0} : engine::Vector2{7, 0};
    const auto damage = static_cast<float>(GetHitAtk());
    if (Criticals()) {
        buffhits::StrikeHit(*sensor, damage, true, debuff, push);
    } else {
        sensor->PlayerAttacked(damage, AttackEffectObject::AttackType::NONE, 0, 1, true, true, debuff, push);
    }
}
