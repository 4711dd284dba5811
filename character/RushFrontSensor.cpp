/*
 * Tracks what stands in front of the character in two lists, one for obstacles and one for
 * enemies, and tells the character when its way is blocked or open again. Entering objects block
 * it, and the way opens only once both lists are empty. CheckFrontBlocked lets a caller set the
 * character running again when nothing is listed.
 */
#include "character/RushFrontSensor.h"

#include "character/CharacterObject.h"
#include "engine/physics/Collider2D.h"
#include "character/CharacterRunHooks.h"
#include "character/FrontSensorRules.h"

CharacterObject* RushFrontSensor::Root() {
    if (!m_root) m_root = GetComponentInParent<CharacterObject>();
    return m_root;
}

void RushFrontSensor::Awake() {
    CollideList.clear();
    CollideEnemyList.clear();
}

void RushFrontSensor::CheckFrontBlocked() {
    CharacterObject* root = Root();
    if (!root || !CollideList.empty() || !CollideEnemyList.empty()) return;
    if (root->bossOn && root->stopBoss) return;
    frontsensor::RunOn(*root);
}

void RushFrontSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    CharacterObject* root = Root();
    engine::GameObject* object = other->gameObject();
    if (!root) return;
    if (frontsensor::Stops(object)) {
        // An object already listed, for instance through a second collider, must not block twice.
        if (frontsensor::Contains(CollideList, object)) return;
        transform().SetLocalPosition(frontsensor::kBlockedPlace);
        CollideList.push_back(object);
        root->SetIsBlocked(true);
        if (root->runHooks) root->runHooks->CharacterFrontEmpty(false);
    } else if (object->tag == "Enemy") {
        if (frontsensor::Contains(CollideEnemyList, object)) return;
        CollideEnemyList.push_back(object);
        // The enemy is listed even during an attack, so its exit is still matched, but it does not
        // stop the character then.
        if (root->attackOn) return;
        root->SetIsBlocked(true);
        if (root->runHooks) root->runHooks->CharacterFrontEmpty(false);
        if (root->isGrounded) root->RunStop();
    }
}

void RushFrontSensor::OnTriggerExit2D(engine::Collider2D* other) {
    CharacterObject* root = Root();
    engine::GameObject* object = other->gameObject();
    if (!root) return;
    if (frontsensor::Clears(object)) frontsensor::Remove(CollideList, object);
    else if (object->tag == "Enemy") frontsensor::Remove(CollideEnemyList, object);
    else return;
    // One obstacle leaving is not enough while another or an enemy remains.
    if (!CollideList.empty() || !CollideEnemyList.empty()) return;
    frontsensor::WayLeft(*root);
}
