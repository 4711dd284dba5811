/*
 * Runs one explosion: it plays the sound, starts the optional inner effect, hits enemies entering
 * its trigger and hides its object after kShown seconds.
 */
#include "buffs/AttackExplosionEffectObj.h"

#include "buffs/BuffHits.h"
#include "buffs/VitalAttackEffectObj.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/GameObject.h"

void AttackExplosionEffectObj::EffectOn() {
    buffhits::PlaySound(kSound);
    if (vitalAttackEffectObj != nullptr) {
        vitalAttackEffectObj->gameObject()->SetActive(true);
        vitalAttackEffectObj->EffectOn();
    }
    StartCoroutine(BuffDuration(kShown));
}

engine::Routine AttackExplosionEffectObj::BuffDuration(float cooltime) {
    co_await engine::WaitForSeconds(cooltime);
    gameObject()->SetActive(false);
}

void AttackExplosionEffectObj::OnTriggerEnter2D(engine::Collider2D* other) {
    // No debuff (-1) and no knockback; StrikeHit rolls a critical of its own for this hit.
    if (EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other)) buffhits::StrikeHit(*sensor, static_cast<float>(atk), false, -1, {0, 0});
}
