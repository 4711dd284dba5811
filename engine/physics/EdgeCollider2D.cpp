/*
 * Turns each neighbouring pair of points into one edge, shifted by the offset.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    pointList = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::CreateShapes(ShapeSink& sink) const {
    const Vector2 c = offset();
    // Three points give two edges; an empty list or a single point gives none.
    for (size_t i = 1; i < pointList.size(); ++i) sink.AddEdge(pointList[i - 1] + c, pointList[i] + c);
}

}  // namespace engine
