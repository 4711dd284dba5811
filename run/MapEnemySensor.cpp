/*
 * Keeps a list of the enemies inside the trigger area. Entering adds an enemy's handle, leaving
 * removes it, and GetMapEnemyList turns the handles into plain pointers for the caller.
 */
#include "run/MapEnemySensor.h"

#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace {

// The enemy whose body entered, or none for anything else.
EnemyObject* EnemyOf(engine::Collider2D* other) {
    if (other == nullptr || other->gameObject()->tag != "Enemy") return nullptr;
    // The collider belongs to a sensor object that points to its enemy, so an "Enemy" tag without
    // a sensor counts as none.
    const auto* sensor = other->gameObject()->GetComponent<EnemyCollideSensor>();
    return sensor != nullptr ? sensor->enemyObject : nullptr;
}

}  // namespace

std::vector<EnemyObject*> MapEnemySensor::GetMapEnemyList() const {
    std::vector<EnemyObject*> live;
    live.reserve(mapEnemyList.size());
    for (const auto& enemy : mapEnemyList) {
        // Handles of destroyed enemies stay in the list until Init and are passed over here.
        if (EnemyObject* object = enemy.Get()) live.push_back(object);
    }
    return live;
}

void MapEnemySensor::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyObject* enemy = EnemyOf(other);
    if (enemy == nullptr) return;
    const engine::Handle<EnemyObject> handle(enemy);
    // An enemy that enters again while listed is not added twice.
    if (std::find(mapEnemyList.begin(), mapEnemyList.end(), handle) == mapEnemyList.end()) mapEnemyList.push_back(handle);
}

void MapEnemySensor::OnTriggerExit2D(engine::Collider2D* other) {
    EnemyObject* enemy = EnemyOf(other);
    if (enemy == nullptr) return;
    const engine::Handle<EnemyObject> handle(enemy);
    mapEnemyList.erase(std::remove(mapEnemyList.begin(), mapEnemyList.end(), handle), mapEnemyList.end());
}
