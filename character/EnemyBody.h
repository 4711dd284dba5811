#pragma once
#include "enemies/EnemyCollideSensor.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

class EnemyObject;

// The enemy behind a body sensor tagged "Enemy", or nullptr; slime boss parts count once the
// bosses exist.
inline EnemyObject* EnemyOfBody(engine::Collider2D* other) {
    engine::GameObject* object = other->gameObject();
    if (object->tag != "Enemy") return nullptr;
    auto* sensor = object->GetComponent<EnemyCollideSensor>();
    return sensor ? sensor->enemyObject : nullptr;
}
