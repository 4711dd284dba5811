#include "buffs/FireImpactBuffEffectObj.h"

#include "buffs/BuffHits.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/Random.h"

void FireImpactBuffEffectObj::EffectOn() {
    buffhits::Play(animator, "11_fx_fireshock");
    buffhits::Play(animator_sub1, "11_fx_fireshock_center");
    buffhits::Play(animator_sub2, "11_fx_fireshock_center");
}

void FireImpactBuffEffectObj::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    if (sensor == nullptr) return;
    CharacterObject* character = buffhits::Character();
    const int roll = engine::Random::Global().Range(0, 100);
    const int elementChance = character != nullptr ? character->buffElementChance : 0;
    int debuff = -1;
    if (chance + debuffUp + chance * elementChance / 100 >= roll) {
        if (character != nullptr) buffhits::UseElement(*character);
        debuff = kFireDebuff;
    }
    const engine::Vector2 push = sensor->CheckGround() ? engine::Vector2{14, 0} : engine::Vector2{7, 0};
    buffhits::StrikeHit(*sensor, static_cast<float>(GetHitAtk()), true, debuff, push);
}
