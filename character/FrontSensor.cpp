/*
 * Lists the obstacles touching the trigger ahead and tells the character when it is blocked and
 * when the way is free. Enter adds an object and marks the character blocked; exit removes it and
 * releases the character once both lists are empty. Switching the sensor on or off empties the
 * lists, so nothing met before the switch still counts.
 */
#include "character/FrontSensor.h"

#include "character/CharacterObject.h"
#include "engine/physics/Collider2D.h"
#include "character/CharacterRunHooks.h"
#include "character/FrontSensorRules.h"
#include "engine/physics/BoxCollider2D.h"

// Looked up on first use and kept; it can stay null, which the callers test for.
CharacterObject* FrontSensor::Root() {
    if (!m_root) m_root = GetComponentInParent<CharacterObject>();
    return m_root;
}

void FrontSensor::Awake() {
    CollideList.clear();
    CollideEnemyList.clear();
    sensorOn = true;
    if (!collider) collider = GetComponent<engine::BoxCollider2D>();
}

bool FrontSensor::CheckFrontBlocked() {
    CharacterObject* root = Root();
    if (!CollideList.empty() || !CollideEnemyList.empty()) return true;
    if (!root) return false;
    // A boss that stops the run blocks the way even with nothing listed.
    if (root->bossOn && root->stopBoss) return true;
    frontsensor::RunOn(*root);
    return false;
}

void FrontSensor::SensorOn() {
    CollideList.clear();
    CollideEnemyList.clear();
    sensorOn = true;
    if (collider) collider->SetEnabled(true);
}

void FrontSensor::SensorOff() {
    sensorOn = false;
    if (collider) collider->SetEnabled(false);
    // Exits are ignored while the sensor is off, so an entry left here could not be removed by its
    // own exit.
    CollideList.clear();
    CollideEnemyList.clear();
}

void FrontSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    CharacterObject* root = Root();
    engine::GameObject* object = other->gameObject();
    if (!sensorOn || !root || !frontsensor::Stops(object) || frontsensor::Contains(CollideList, object)) return;
    transform().SetLocalPosition(frontsensor::kBlockedPlace);
    CollideList.push_back(object);
    root->SetIsBlocked(true);
    if (root->runHooks) root->runHooks->CharacterFrontEmpty(false);
}

void FrontSensor::OnTriggerExit2D(engine::Collider2D* other) {
    CharacterObject* root = Root();
    engine::GameObject* object = other->gameObject();
    if (!sensorOn || !root || !frontsensor::Clears(object)) return;
    frontsensor::Remove(CollideList, object);
    // With two walls touching, leaving the first keeps the character blocked; only leaving the
    // second goes on to free it.
    if (!CollideList.empty() || !CollideEnemyList.empty()) return;
    frontsensor::WayLeft(*root);
    root->SetNormalState();
}
