/*
 * Feeds trigger contacts into the character's grounded state and jump counters. Enter lists a
 * surface and grounds a falling character, stay grounds one that enter left ungrounded, and exit
 * ends the state once the list is empty. Enter also hands an enemy touched from above to the
 * character as a stamp.
 */
#include "character/GroundSensor.h"

#include "character/CharacterObject.h"
#include "character/WeaponObj.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/BlockObject.h"

#include <algorithm>

namespace {

// A trap that hurts from below lets the character stand lower on it.
bool IsDownTrap(const engine::GameObject* object) {
    const auto* trap = object->GetComponent<TrapBlockObj>();
    return trap && trap->GetBlockType() == BlockData::BlockType::DOWNTRAP;
}

float VerticalSpeed(const CharacterObject& character) {
    return character.m_rigidbody ? character.m_rigidbody->velocity().y : 0.0f;
}

}  // namespace

CharacterObject* GroundSensor::Root() {
    if (!m_root) m_root = GetComponentInParent<CharacterObject>();
    return m_root;
}

bool GroundSensor::IsSurface(const engine::GameObject* object) const {
    // Reads m_root without a check, so a caller must have got a character from Root() first.
    return object->tag == "Ground" || object->tag == "Block" || (object->tag == "ClearBlock" && m_root->invincibleOn);
}

void GroundSensor::ResetJumps() {
    m_root->currentJumpCount = 0;
    m_root->currentJumpFrontAttackCount = 0;
    if (m_root->weaponObj) m_root->weaponObj->currentJumpFrontAttackCount = 0;
}

void GroundSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    CharacterObject* root = Root();
    if (!root) return;
    engine::GameObject* object = other->gameObject();
    // The margin is measured between the two origins: with a surface at y 1 the character must be
    // at 1.4 or higher, but on a down trap 0.9 is enough.
    const float margin = IsDownTrap(object) ? -0.1f : 0.4f;
    const float vy = VerticalSpeed(*root);
    if (IsSurface(object)) {
        const bool above = root->transform().position().y >= object->transform().position().y + margin;
        const bool listed = std::find(triggerdBlockObj.begin(), triggerdBlockObj.end(), object) != triggerdBlockObj.end();
        // Refusing a surface already listed keeps one entry for each and stops a repeated contact
        // from giving the jumps back again.
        if (!above || vy > 0 || listed) return;
        if (!root->fallInputDelayCoroutine.IsNone()) {
            root->StopFallInputDelayCoroutine();
            root->fallInputDelayOn = false;
        }
        // Touching down at a standstill lists the surface; the stay check grounds it.
        if (vy < 0) root->SetIsGrounded(true);
        ResetJumps();
        triggerdBlockObj.push_back(object);
        return;
    }
    if (object->tag == "Enemy") {
        const engine::Vector2 own{transform().position().x, transform().position().y};
        // The enemy's nearest point must lie below the sensor, so running into its side at the
        // same height or higher is no stamp.
        if (other->ClosestPoint(own).y < own.y) {
            if (auto* sensor = object->GetComponent<EnemyCollideSensor>()) root->StampEnemyObj(sensor);
        }
    }
}

void GroundSensor::OnTriggerStay2D(engine::Collider2D* other) {
    CharacterObject* root = Root();
    if (!root) return;
    // Standing already, as through most of a run, leaves nothing to look at.
    if (root->isGrounded) return;
    engine::GameObject* object = other->gameObject();
    if (!IsSurface(object)) return;
    // Slightly looser than on entry, 1.38 instead of 1.4 for a surface at y 1, so a character that
    // has sunk a little still lands.
    const float margin = IsDownTrap(object) ? -0.12f : 0.38f;
    const engine::Vector3 own = root->transform().position();
    const engine::Vector3 surface = object->transform().position();
    if (own.y > surface.y + margin && surface.x < own.x && VerticalSpeed(*root) <= 0) {
        root->SetIsGrounded(true);
        ResetJumps();
    }
}

void GroundSensor::OnTriggerExit2D(engine::Collider2D* other) {
    CharacterObject* root = Root();
    if (!root) return;
    engine::GameObject* object = other->gameObject();
    triggerdBlockObj.erase(std::remove(triggerdBlockObj.begin(), triggerdBlockObj.end(), object), triggerdBlockObj.end());
    if (!triggerdBlockObj.empty()) return;
    // CheckFall comes first, while isGrounded still holds the state being left.
    if (root->isGrounded) root->CheckFall();
    root->SetIsGrounded(false);
}
