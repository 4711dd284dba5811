/*
 * Shows the burst with its particles and shoves back enemies that enter its trigger, leaving
 * bosses alone.
 */
#include "buffs/Revival2BuffEffectObj.h"

#include "buffs/BuffHits.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"

void Revival2BuffEffectObj::Burst() {
    gameObject()->SetActive(true);
    if (particleEffect == nullptr) return;
    particleEffect->gameObject()->SetActive(true);
    particleEffect->Play();
}

void Revival2BuffEffectObj::OnTriggerEnter2D(engine::Collider2D* other) {
    const EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    if (sensor == nullptr || sensor->enemyObject->IsBoss()) return;
    const float push = sensor->CheckGround() ? kGroundPush : kAirPush;
    // The push runs along x alone, 20 on the ground and 10 in the air, with the same sign
    // whichever side the enemy is on.
    sensor->enemyObject->DamageReaction(AttackEffectObject::AttackType::NONE, false, {push, 0});
}
