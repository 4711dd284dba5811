/*
 * Adds and removes enemies as their bodies cross the trigger, ignoring both kinds of message while
 * skillOn is false.
 */
#include "character/SkillAttackObj.h"

#include "character/EnemyBody.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

void SkillAttackObj::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!skillOn) return;
    if (EnemyObject* enemy = EnemyOfBody(other)) inrangeEnemyList.emplace_back(enemy);
}

void SkillAttackObj::OnTriggerExit2D(engine::Collider2D* other) {
    if (!skillOn) return;
    EnemyObject* enemy = EnemyOfBody(other);
    if (!enemy) return;
    auto it = std::find(inrangeEnemyList.begin(), inrangeEnemyList.end(), engine::Handle<EnemyObject>(enemy));
    // Removes a single entry, so an enemy listed through two colliders stays until both have left.
    if (it != inrangeEnemyList.end()) inrangeEnemyList.erase(it);
}
