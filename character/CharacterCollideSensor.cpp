/*
 * Passes the physics contacts of the character's body on to the objects touched. A collision with
 * a "Block" goes to that block's Collide along with the contact normal, and a trigger tagged
 * "Item" is told to run GetItem. Both collision handlers go through Character() first, which fills
 * the pointer they then use directly.
 */
#include "character/CharacterCollideSensor.h"

#include "character/CharacterObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "run/BlockObject.h"
#include "run/StageItemObject.h"

namespace {

// With no contact points the normal is the zero vector, so GetContact(0) is not reached on an
// empty list.
engine::Vector3 FirstNormal(const engine::Collision2D& collision) {
    if (collision.contactCount == 0) return {};
    const engine::Vector2 n = collision.GetContact(0).normal;
    return {n.x, n.y, 0};
}

bool HurtsWhileTouched(BlockData::BlockType type) {
    return type == BlockData::BlockType::TRAP || type == BlockData::BlockType::DOWNTRAP ||
           type == BlockData::BlockType::ENDURETRAP;
}

}  // namespace

void CharacterCollideSensor::Awake() { characterObject = GetComponentInParent<CharacterObject>(); }

CharacterObject* CharacterCollideSensor::Character() {
    if (!characterObject) characterObject = GetComponentInParent<CharacterObject>();
    return characterObject;
}

void CharacterCollideSensor::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* object = collision.gameObject();
    if (!Character() || object->tag != "Block") return;
    if (auto* block = object->GetComponent<BlockObject>()) block->Collide(characterObject, FirstNormal(collision));
}

// Only the three trap types repeat their hit while touched, and not during invincibility.
// OnCollisionEnter2D has no such test, so a first contact reaches the block even then.
void CharacterCollideSensor::OnCollisionStay2D(const engine::Collision2D& collision) {
    engine::GameObject* object = collision.gameObject();
    if (!Character() || object->tag != "Block" || characterObject->invincibleOn) return;
    auto* block = object->GetComponent<BlockObject>();
    if (block && HurtsWhileTouched(block->GetBlockType())) block->Collide(characterObject, FirstNormal(collision));
}

void CharacterCollideSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* object = other->gameObject();
    if (object->tag != "Item") return;
    // The enemies' drops never enter the world: each picks itself up on touching the character.
    if (auto* item = object->GetComponent<StageItemObject>()) item->GetItem();
}
