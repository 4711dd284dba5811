/*
 * Describes the collider as one circle whose radius follows the object's scale.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeSink.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radiusValue = radius;
    ShapeChanged();
}

void CircleCollider2D::CreateShapes(ShapeSink& sink) const {
    const Vector2 s = sink.lossyScale();
    // The larger axis scale wins, keeping it round: radius 0.5 under scale (2, -3) becomes 1.5.
    sink.AddCircle(offset(), radiusValue * std::max(std::fabs(s.x), std::fabs(s.y)));
}

}  // namespace engine
