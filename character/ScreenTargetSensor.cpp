/*
 * Supplies the enemies inside a box area in a stable order. With the box collider enabled, the
 * trigger messages maintain enemyList; with it disabled, GetEnemyList queries the area on demand
 * and merges the result into the same list. Both ways list each enemy once.
 */
#include "character/ScreenTargetSensor.h"

#include "character/ColliderArea.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace {

EnemyObject* EnemyOf(engine::Collider2D* other) {
    if (other->gameObject()->tag != "Enemy") return nullptr;
    const auto* sensor = other->gameObject()->GetComponent<EnemyCollideSensor>();
    return sensor ? sensor->enemyObject : nullptr;
}

bool Listed(const std::vector<engine::Handle<EnemyObject>>& list, const engine::Handle<EnemyObject>& enemy) {
    return std::find(list.begin(), list.end(), enemy) != list.end();
}

}  // namespace

void ScreenTargetSensor::Awake() { area = GetComponent<engine::BoxCollider2D>(); }

const std::vector<engine::Handle<EnemyObject>>& ScreenTargetSensor::GetEnemyList() {
    // An enabled box already has its list from the messages, and an inactive sensor answers with
    // the last list it had.
    if (area == nullptr || area->enabled() || !isActiveAndEnabled()) return enemyList;
    const std::vector<engine::Collider2D*> found = InBoxArea(*area);
    std::vector<engine::Handle<EnemyObject>> inside;
    inside.reserve(found.size());
    for (engine::Collider2D* other : found) {
        EnemyObject* enemy = EnemyOf(other);
        // Several colliders can lead to one enemy, so repeats are dropped here.
        if (enemy && !Listed(inside, enemy)) inside.emplace_back(enemy);
    }
    // Those listed before keep their places, as entries kept in order of entering would.
    std::vector<engine::Handle<EnemyObject>> now;
    now.reserve(inside.size());
    // With A, B, C listed before and D, C, A found now, this loop keeps A, C and the next one
    // appends D.
    for (const auto& held : enemyList) {
        if (Listed(inside, held)) now.push_back(held);
    }
    for (const auto& found : inside) {
        if (!Listed(now, found)) now.push_back(found);
    }
    enemyList = std::move(now);
    // The caller gets a reference to the member, so its contents can change with the next call or
    // trigger message.
    return enemyList;
}

void ScreenTargetSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyObject* enemy = EnemyOf(other);
    if (!enemy) return;
    const engine::Handle<EnemyObject> handle(enemy);
    if (!Listed(enemyList, handle)) enemyList.push_back(handle);
}

void ScreenTargetSensor::OnTriggerExit2D(engine::Collider2D* other) {
    EnemyObject* enemy = EnemyOf(other);
    if (!enemy) return;
    const auto held = std::find(enemyList.begin(), enemyList.end(), engine::Handle<EnemyObject>(enemy));
    if (held != enemyList.end()) enemyList.erase(held);
}
