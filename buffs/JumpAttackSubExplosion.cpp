/*
 * Deals one extra hit with the bomb's attack to an enemy entering the blast trigger.
 */
#include "buffs/JumpAttackSubExplosion.h"

#include "buffs/BuffHits.h"
#include "enemies/EnemyCollideSensor.h"

void JumpAttackSubExplosion::OnTriggerEnter2D(engine::Collider2D* other) {
    if (EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other)) buffhits::ExtraHit(*sensor, static_cast<float>(atk), true, -1);
}
