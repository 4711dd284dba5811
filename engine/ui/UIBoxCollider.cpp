/*
 * Compares in local space, so the object's rotation and scale count; z is ignored and the edges
 * are inside.
 */
#include "engine/ui/UIBoxCollider.h"

#include <cmath>

namespace engine {

bool UIBoxCollider::ContainsWorld(Vector3 world) const {
    const Vector3 p = transform().InverseTransformPoint(world);
    return std::abs(p.x - center.x) <= size.x * 0.5f && std::abs(p.y - center.y) <= size.y * 0.5f;
}

}  // namespace engine
