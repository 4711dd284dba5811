#include "engine/physics/CapsuleCollider2D.h"

#include "engine/physics/ShapeSink.h"

#include <algorithm>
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
    // The middle piece reaches the capsule's sides with its skin, but its corners at the circles'
    // level are cut in by the skins of both it and a box it meets: square corners would stick out
    // past the circles as a ledge that the capsule rests on at a block's corner.
    const float skin = sink.boxSkin();
    const float side = std::max(radius - skin, radius * 0.5f);
    const float corner = std::max(radius - 2 * skin, radius * 0.5f);
    const float cut = std::min(skin, half * 0.5f);
    const auto at = [&](float across, float along) {
        return vertical ? Vector2{c.x + across / sx, c.y + along / sy} : Vector2{c.x + along / sx, c.y + across / sy};
    };
    const Vector2 middle[] = {at(corner, -half), at(side, cut - half), at(side, half - cut), at(corner, half),
                              at(-corner, half), at(-side, half - cut), at(-side, cut - half), at(-corner, -half)};
    sink.AddPolygon(middle);
    sink.AddCircle(c - axis, radius);
    sink.AddCircle(c + axis, radius);
}

}  // namespace engine
