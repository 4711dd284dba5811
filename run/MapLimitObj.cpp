/*
 * Acts on whatever touches one limit of the play area, by the limit's location. The top blocks
 * rising and jumping for as long as the character touches it, the bottom and left kill the
 * character, the left also removes enemies, and the right does nothing.
 */
#include "run/MapLimitObj.h"

#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

CharacterObject* CharacterOf(engine::Collider2D* other) {
    if (other->gameObject()->tag != "Player") return nullptr;
    // The tagged collider may sit on a child of the character, so the parents are searched too.
    return other->gameObject()->GetComponentInParent<CharacterObject>();
}

void StopRise(CharacterObject& character) {
    engine::Rigidbody2D* body = character.m_rigidbody;
    if (body == nullptr) return;
    const engine::Vector2 velocity = body->velocity();
    // Sideways speed is kept and a fall is untouched: (3, 5) becomes (3, 0), while (3, -5) stays.
    if (velocity.y > 0) body->SetVelocity({velocity.x, 0});
}

}  // namespace

void MapLimitObj::OnTriggerEnter2D(engine::Collider2D* other) {
    if (location == Location::RIGHT) return;
    if (location == Location::LEFT && other->gameObject()->tag == "Enemy") {
        const auto* sensor = other->gameObject()->GetComponent<EnemyCollideSensor>();
        if (sensor != nullptr && sensor->enemyObject != nullptr) sensor->enemyObject->LeftOut();
        // An enemy ends here, with or without a sensor, and never reaches the character branch.
        return;
    }
    CharacterObject* character = CharacterOf(other);
    if (character == nullptr) return;
    if (location == Location::TOP) {
        character->SetJumpable(false);
        StopRise(*character);
    } else {
        // Squeezed off the screen's left edge counts as a fall, as through the bottom.
        character->CharacterDead(true);
    }
}

void MapLimitObj::OnTriggerStay2D(engine::Collider2D* other) {
    if (location != Location::TOP) return;
    // Repeated during contact, because the character can gain upward speed after entering.
    if (CharacterObject* character = CharacterOf(other)) StopRise(*character);
}

void MapLimitObj::OnTriggerExit2D(engine::Collider2D* other) {
    if (location != Location::TOP) return;
    if (CharacterObject* character = CharacterOf(other)) character->SetJumpable(true);
}
