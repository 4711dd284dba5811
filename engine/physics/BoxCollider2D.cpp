/*
 * Describes the collider as one box at its offset and requests a rebuild when resized.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    sizeValue = size;
    ShapeChanged();
}

void BoxCollider2D::CreateShapes(ShapeSink& sink) const {
    sink.AddBox(offset(), sizeValue);
}

}  // namespace engine
