/*
 * Ends the character's glide on contact with ground or a block, finding the character on first
 * use.
 */
#include "character/SafeSensor.h"

#include "character/CharacterObject.h"
#include "engine/physics/Collider2D.h"

void SafeSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!m_root) m_root = GetComponentInParent<CharacterObject>();
    const std::string& tag = other->gameObject()->tag;
    if (m_root && (tag == "Ground" || tag == "Block")) m_root->ChangeEnd();
}
