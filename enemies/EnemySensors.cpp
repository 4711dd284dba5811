/*
 * Turns trigger contacts into calls on the owning enemy, or on a small slime for the ground
 * sensor. Both range sensors share one entry path that ends in the virtual Check, at once or after
 * a polled wait, so each reports to its own enemy method. The front and ground sensors list what
 * touches them, so moving off one piece while another still touches does not count as leaving.
 */
#include "enemies/EnemySensors.h"

#include "bosses/SmallSlimeBoss.h"
#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace {

constexpr float kOpeningCheck = 0.1f;

// Gives nullptr unless the object is tagged "Player" and carries a collide sensor; a sensor with
// no character set falls back to the character on the same object.
CharacterObject* CharacterOf(engine::Collider2D* other) {
    if (other == nullptr || other->gameObject()->tag != "Player") return nullptr;
    auto* sensor = other->gameObject()->GetComponent<CharacterCollideSensor>();
    if (sensor == nullptr) return nullptr;
    return sensor->characterObject != nullptr ? sensor->characterObject : other->gameObject()->GetComponent<CharacterObject>();
}

bool Waiting(const CharacterObject& character) { return character.opening || character.reward; }

bool IsGround(const engine::Collider2D* other) {
    const std::string& tag = other->gameObject()->tag;
    return tag == "Ground" || tag == "Block";
}

}  // namespace

// --- range sensors ---

void EnemyRangeCheck::Awake() {
    waitOpening = false;
    if (enemyObject == nullptr) enemyObject = GetComponentInParent<EnemyObject>();
}

// A wait ends with the object, so a sensor switched on again listens afresh.
void EnemyRangeCheck::OnEnable() { waitOpening = false; }

// Cleared here too: a flag left set would make later entries return early with no routine running
// to call Check.
void EnemyRangeCheck::OnDisable() { waitOpening = false; }

void EnemyRangeCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || other->gameObject()->tag != "Player") return;
    CharacterObject* character = CharacterOf(other);
    if (character != nullptr && Waiting(*character)) {
        if (waitOpening) return;
        targetCharacter = character;
        waitOpening = true;
        StartCoroutine(WaitOpening());
        return;
    }
    // A player collider with no character found counts as not waiting. While a wait runs, the call
    // is left to WaitOpening, so an entry just after the opening ends does not report twice.
    if (!waitOpening) Check();
}

engine::Routine EnemyRangeCheck::WaitOpening() {
    // The wait spans many frames, so the character is held by handle and tested for null at every
    // poll.
    const engine::Handle<CharacterObject> target(targetCharacter);
    while (true) {
        co_await engine::WaitForSeconds(kOpeningCheck);
        CharacterObject* character = target.Get();
        if (character == nullptr || !Waiting(*character)) break;
    }
    // Cleared before Check, so the next entry is handled normally. Check also runs when the wait
    // ended because the character is gone.
    waitOpening = false;
    Check();
}

// Reports at once, without the tag test or the wait.
void EnemyRangeCheck::PlayerLockOn() { Check(); }

void EnemyRangeCheck::Check() {
    if (enemyObject != nullptr) enemyObject->RangeCheck();
}

void EnemyAttackRangeCheck::Check() {
    if (enemyObject != nullptr) enemyObject->AttackRangeCheck();
}

void EnemyAttackRangeCheck::OnTriggerExit2D(engine::Collider2D* other) {
    if (other != nullptr && other->gameObject()->tag == "Player") PlayerLost();
}

void EnemyAttackRangeCheck::PlayerLost() {
    if (enemyObject != nullptr) enemyObject->AttackRangeOutCheck();
}

// --- front sensor ---

void EnemyFrontSensor::Awake() {
    CollideList.clear();
    if (m_root == nullptr) m_root = GetComponentInParent<EnemyObject>();
}

void EnemyFrontSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || other->gameObject()->tag != "Ground") return;
    // Objects are listed, not colliders, so a piece with several colliders blocks and crashes the
    // enemy once.
    if (std::find(CollideList.begin(), CollideList.end(), other->gameObject()) != CollideList.end()) return;
    CollideList.push_back(other->gameObject());
    if (m_root != nullptr) {
        m_root->isBlocked = true;
        m_root->CrashBlock();
    }
}

void EnemyFrontSensor::OnTriggerExit2D(engine::Collider2D* other) {
    if (other == nullptr || other->gameObject()->tag != "Ground") return;
    const auto it = std::find(CollideList.begin(), CollideList.end(), other->gameObject());
    if (it == CollideList.end()) return;
    CollideList.erase(it);
    // With pieces A and B in front, leaving A keeps the enemy blocked; leaving B too frees it.
    if (CollideList.empty() && m_root != nullptr) m_root->isBlocked = false;
}

// --- ground sensor ---

void EnemyGroundCheck::Awake() {
    colliderList.clear();
    // With a small slime set, the enemy stays null: the handlers test enemyObject first and would
    // otherwise never reach the slime.
    if (enemyObject == nullptr && smallSlime == nullptr) enemyObject = GetComponentInParent<EnemyObject>();
}

void EnemyGroundCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || !IsGround(other)) return;
    // Listed even when the enemy is rising and no landing is reported, so the exit and
    // CheckColliderList still know this collider.
    colliderList.push_back(other);
    if (enemyObject != nullptr) {
        // Rising through a platform is no landing.
        if (enemyObject->m_rigidbody == nullptr || enemyObject->m_rigidbody->velocity().y <= 0) enemyObject->GroundEnterCheck();
    } else if (smallSlime != nullptr) {
        smallSlime->GroundEnterCheck();
    }
}

void EnemyGroundCheck::OnTriggerExit2D(engine::Collider2D* other) {
    if (other == nullptr) return;
    const auto it = std::find(colliderList.begin(), colliderList.end(), other);
    // Removed before the tag is tested, so a collider retagged while touching does not stay
    // listed.
    if (it != colliderList.end()) colliderList.erase(it);
    if (!IsGround(other) || !colliderList.empty()) return;
    if (enemyObject != nullptr) {
        enemyObject->GroundExitCheck();
    } else if (smallSlime != nullptr) {
        smallSlime->GroundEnterCheck();
    }
}

bool EnemyGroundCheck::CheckColliderList(const engine::Collider2D* collider) const {
    return std::find(colliderList.begin(), colliderList.end(), collider) != colliderList.end();
}
