#include "character/ScreenTargetSensor.h"

#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace {

EnemyObject* EnemyOf(engine::Collider2D* other) {
    if (other->gameObject()->tag != "Enemy") return nullptr;
    const auto* sensor = other->gameObject()->GetComponent<EnemyCollideSensor>();
    return sensor ? sensor->enemyObject : nullptr;
}

}  // namespace

void ScreenTargetSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyObject* enemy = EnemyOf(other);
    if (!enemy) return;
    const engine::Handle<EnemyObject> handle(enemy);
    if (std::find(enemyList.begin(), enemyList.end(), handle) == enemyList.end()) enemyList.push_back(handle);
}

void ScreenTargetSensor::OnTriggerExit2D(engine::Collider2D* other) {
    EnemyObject* enemy = EnemyOf(other);
    if (!enemy) return;
    const auto held = std::find(enemyList.begin(), enemyList.end(), engine::Handle<EnemyObject>(enemy));
    if (held != enemyList.end()) enemyList.erase(held);
}
