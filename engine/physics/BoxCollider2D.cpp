#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    sizeValue = size;
    ShapeChanged();
}

void BoxCollider2D::CreateShapes(ShapeSink& sink) const {
    const Vector2 c = offset();
    const Vector2 h = sizeValue * 0.5f;
    const Vector2 corners[4] = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    sink.AddPolygon(corners);
}

}  // namespace engine
