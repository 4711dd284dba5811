#include "character/SkillAttackObj.h"

#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace {
EnemyObject* EnemyOf(engine::Collider2D* other) {
    engine::GameObject* object = other->gameObject();
    if (object->tag != "Enemy") return nullptr;
    auto* sensor = object->GetComponent<EnemyCollideSensor>();
    return sensor ? sensor->enemyObject : nullptr;
}
}  // namespace

void SkillAttackObj::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!skillOn) return;
    if (EnemyObject* enemy = EnemyOf(other)) inrangeEnemyList.emplace_back(enemy);
}

void SkillAttackObj::OnTriggerExit2D(engine::Collider2D* other) {
    if (!skillOn) return;
    EnemyObject* enemy = EnemyOf(other);
    if (!enemy) return;
    auto it = std::find(inrangeEnemyList.begin(), inrangeEnemyList.end(), engine::Handle<EnemyObject>(enemy));
    if (it != inrangeEnemyList.end()) inrangeEnemyList.erase(it);
}
