/*
 * Keeps the enemies inside the trigger and picks the leftmost as the dash target. DashStart marks
 * a sequence as running, CheckTarget moves the last target to the struck list and chooses the
 * next, and DashEnd sets up the candidates for another sequence. While dashUse is set, contacts
 * change subEnemyList only, so the list being worked through is not disturbed by enemies coming
 * and going.
 */
#include "character/DashTargetSensor.h"

#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "run/GameManager.h"

#include <algorithm>

namespace {

EnemyObject* EnemyOf(const engine::Collider2D* other) {
    if (!other || other->gameObject()->tag != "Enemy") return nullptr;
    const auto* sensor = other->gameObject()->GetComponent<EnemyCollideSensor>();
    return sensor ? sensor->enemyObject : nullptr;
}

bool Holds(const DashTargetSensor::EnemyList& list, const engine::Handle<EnemyObject>& enemy) {
    return std::find(list.begin(), list.end(), enemy) != list.end();
}

}  // namespace

void DashTargetSensor::SetPlayerObj() { playerObj = GameManager::instance ? GameManager::instance->playerObj : nullptr; }

EnemyObject* DashTargetSensor::GetTargetEnemy() const { return targetEnemy.Get(); }

void DashTargetSensor::DashStart() {
    dashUse = true;
    CheckTarget();
}

void DashTargetSensor::CheckTarget() {
    if (enemyList.empty()) {
        targetEnemy.Reset();
        return;
    }
    if (const auto held = std::find(enemyList.begin(), enemyList.end(), targetEnemy); held != enemyList.end()) {
        hitEnemyList.push_back(*held);
        enemyList.erase(held);
        targetEnemy.Reset();
    }
    targetEnemy.Reset();
    // Candidates at x 7, 4 and 4 give the first one at 4, since a tie does not replace the earlier
    // pick. Handles whose enemy is gone are passed over, and if none is left the target stays
    // empty.
    float leftmost = 0;
    for (const engine::Handle<EnemyObject>& enemy : enemyList) {
        if (!enemy) continue;
        const float x = enemy->transform().position().x;
        if (!targetEnemy || x < leftmost) {
            targetEnemy = enemy;
            leftmost = x;
        }
    }
}

void DashTargetSensor::DashEnd() {
    enemyList.clear();
    const GameManager* run = GameManager::instance;
    // The boss goes in first; the check in the loop below keeps it from being listed twice if it
    // also entered during the sequence.
    if (run && run->bossObj && run->bossObj->IsAlive()) enemyList.emplace_back(run->bossObj);
    for (const engine::Handle<EnemyObject>& enemy : subEnemyList) {
        if (!Holds(enemyList, enemy)) enemyList.push_back(enemy);
    }
    targetEnemy.Reset();
    dashUse = false;
    subEnemyList.clear();
}

void DashTargetSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyObject* enemy = EnemyOf(other);
    if (!enemy) return;
    EnemyList& list = dashUse ? subEnemyList : enemyList;
    if (!Holds(list, enemy)) list.emplace_back(enemy);
}

void DashTargetSensor::OnTriggerExit2D(engine::Collider2D* other) {
    EnemyObject* enemy = EnemyOf(other);
    if (!enemy) return;
    // During a sequence an exit leaves enemyList alone, so an enemy that has left the area remains
    // a candidate.
    EnemyList& list = dashUse ? subEnemyList : enemyList;
    if (const auto held = std::find(list.begin(), list.end(), engine::Handle<EnemyObject>(enemy)); held != list.end())
        list.erase(held);
}
