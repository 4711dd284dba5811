/*
 * Answers the trigger contacts of a landing box. A block takes the box's power and ends the
 * handling; a collider tagged Enemy whose sensor links an enemy gets a force up and to the right.
 */
#include "character/PlayerCrashAtk.h"

#include "character/CharacterObject.h"
#include "character/PlayerHit.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

void PlayerCrashAtk::Init(engine::Vector3 direction_, float power_, engine::Vector2 range_, float speed_, float angle_) {
    AttackEffectObject::Init(direction_, power_, range_, speed_, angle_);
    enemyList.clear();
}

void PlayerCrashAtk::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    if (playerhit::HitBlock(other, power)) return;
    if (other->gameObject()->tag != "Enemy") return;
    EnemyCollideSensor* sensor = playerhit::SensorOf(other);
    if (!sensor || !sensor->enemyObject) return;
    const float characterX = characterObject ? characterObject->transform().position().x : transform().position().x;
    // Enemies left well behind are thrown farther so they clear the landing.
    const bool behind = sensor->enemyObject->transform().position().x < characterX - 1;
    sensor->enemyObject->AddForce({behind ? 12.0f : 8.0f, 6, 0});
}
