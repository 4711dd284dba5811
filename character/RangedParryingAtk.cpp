/*
 * Flies a shot in a straight line at one target, gathers the enemy sensors it touches on the way
 * and damages them together at the end. The target has to be set before Init, which clears the
 * last flight and takes aim; Shoot then lets Update move the object. Either the position test in
 * Update or contact with the target in OnTriggerEnter2D leads to HitTarget, and moveOn lets only
 * the first of them finish the flight.
 */
#include "character/RangedParryingAtk.h"

#include "character/CharacterObject.h"
#include "character/PlayerHit.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

namespace {

// The target's body sensor: the enemy's body when the target is an enemy, else the target itself.
EnemyCollideSensor* BodySensorOf(engine::GameObject* target) {
    if (!target) return nullptr;
    if (auto* enemy = target->GetComponent<EnemyObject>(); enemy && enemy->bodyObj) {
        if (auto* sensor = enemy->bodyObj->GetComponent<EnemyCollideSensor>()) return sensor;
    }
    return target->GetComponent<EnemyCollideSensor>();
}

EnemyObject* EnemyOf(engine::GameObject* target) {
    if (!target) return nullptr;
    if (auto* enemy = target->GetComponent<EnemyObject>()) return enemy;
    // A target can also be a part that carries just a sensor, so the enemy is reached through the
    // sensor's back pointer.
    auto* sensor = target->GetComponent<EnemyCollideSensor>();
    return sensor ? sensor->enemyObject : nullptr;
}

}  // namespace

void RangedParryingAtk::Init(int atk_, float speed_) {
    atk = atk_;
    speed = speed_;
    moveOn = false;
    hitEnemys.clear();
    startPosition = transform().position();
    SetDirection();
}

void RangedParryingAtk::SetTargetObj(engine::GameObject* target) { targetObj = target; }

void RangedParryingAtk::SetDirection() {
    engine::GameObject* target = targetObj.Get();
    // Without a target the direction of the last aim is kept.
    if (!target) return;
    const engine::Vector3 d = target->transform().position() - transform().position();
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Scaling to unit length makes speed mean units per second: an offset of (3, 4, 0) has length
    // 5 and becomes (0.6, 0.8, 0). At zero distance the old direction stays, which avoids a
    // division by zero.
    if (length > 0) direction = d * (1.0f / length);
}

void RangedParryingAtk::Update() {
    if (!moveOn) return;
    engine::GameObject* target = targetObj.Get();
    // An attacker gone before the shot arrives still ends the parry, or time would stay slowed.
    if (!target) {
        HitTarget();
        return;
    }
    transform().SetPosition(transform().position() + direction * (speed * engine::Time::deltaTime()));
    // Only x decides arrival, whatever the height: with the target at x 5, the shot strikes once
    // it is past 4.9. The direction is not renewed in flight, so a target that moves is not
    // followed.
    if (transform().position().x - target->transform().position().x > -0.1f) HitTarget();
}

void RangedParryingAtk::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !playerhit::IsEnemyTag(*other->gameObject())) return;
    EnemyCollideSensor* sensor = playerhit::SensorOf(other);
    if (!sensor) return;
    AddHit(sensor);
    EnemyObject* targetEnemy = EnemyOf(targetObj.Get());
    if (targetEnemy && sensor->enemyObject == targetEnemy) HitTarget();
}

void RangedParryingAtk::AddHit(EnemyCollideSensor* sensor) {
    if (sensor && std::find(hitEnemys.begin(), hitEnemys.end(), sensor) == hitEnemys.end()) hitEnemys.push_back(sensor);
}

void RangedParryingAtk::HitTarget() {
    if (!moveOn) return;
    // The position test can end the flight without any contact, so the target's own sensor is
    // added here. AddHit drops it if it is null or already listed, so it is struck once.
    AddHit(BodySensorOf(targetObj.Get()));
    // Cleared before the strikes, so a contact raised by one of them cannot start a second round.
    moveOn = false;
    // A copy: a hit may take an enemy out of play.
    const std::vector<EnemyCollideSensor*> struck = hitEnemys;
    for (EnemyCollideSensor* sensor : struck) {
        sensor->PlayerAttacked(static_cast<float>(atk), AttackEffectObject::AttackType::NONE, playerhit::kDamageTypeNone,
                               1, false, false, -1, {0, 0});
    }
    if (playerObj) playerObj->ParryingEnd();
    gameObject()->SetActive(false);
}
