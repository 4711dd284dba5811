/*
 * Collects the enemies that touch the parry area and switches its visual effect on and off. The
 * list keeps growing until Init empties it.
 */
#include "character/PlayerParryingAtk.h"

#include "enemies/EnemyCollideSensor.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

void PlayerParryingAtk::AtkEffectOn() {
    if (!atkEffect) return;
    atkEffect->SetActive(true);
    if (auto* particles = atkEffect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void PlayerParryingAtk::AtkEffectOff() {
    if (atkEffect) atkEffect->SetActive(false);
}

void PlayerParryingAtk::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->gameObject()->tag != "Enemy") return;
    auto* sensor = other->gameObject()->GetComponent<EnemyCollideSensor>();
    EnemyObject* enemy = sensor ? sensor->enemyObject : nullptr;
    // Compares enemies rather than sensors, so one with several sensors is recorded once; a sensor
    // without an enemy is skipped.
    if (enemy && std::find(hitEnemyList.begin(), hitEnemyList.end(), enemy) == hitEnemyList.end())
        hitEnemyList.push_back(enemy);
}
