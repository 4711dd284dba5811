/*
 * Finds the object and transform of the other collider, answering null when there is no collider.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

namespace engine {

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Transform* Collision2D::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
