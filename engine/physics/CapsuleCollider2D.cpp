#include "engine/physics/CapsuleCollider2D.h"

#include "engine/physics/ShapeSink.h"

#include <cmath>

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
    sizeValue = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(Direction direction) {
    directionValue = direction;
    ShapeChanged();
}

void CapsuleCollider2D::CreateShapes(ShapeSink& sink) const {
    // The ends stay round under a non-uniform scale, so the layout is worked out in world units and
    // carried back into the object's frame.
    const Vector2 s = sink.lossyScale();
    const float sx = std::fabs(s.x), sy = std::fabs(s.y);
    if (sx == 0 || sy == 0) return;
    const bool vertical = directionValue == Direction::Vertical;
    const float width = (vertical ? sizeValue.x * sx : sizeValue.y * sy);
    const float length = (vertical ? sizeValue.y * sy : sizeValue.x * sx);
    const float radius = width * 0.5f;
    const Vector2 c = offset();
    if (length <= width) {
        sink.AddCircle(c, radius);
        return;
    }
    const float half = (length - width) * 0.5f;  // from the centre to each end circle, world units
    const Vector2 axis = vertical ? Vector2{0, half / sy} : Vector2{half / sx, 0};
    const Vector2 across = vertical ? Vector2{radius / sx, 0} : Vector2{0, radius / sy};
    sink.AddBox(c, (axis + across) * 2);
    sink.AddCircle(c - axis, radius);
    sink.AddCircle(c + axis, radius);
}

}  // namespace engine
