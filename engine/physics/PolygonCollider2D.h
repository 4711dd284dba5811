#pragma once
#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

// A simple polygon, convex or not (a concave one is cut into triangles, still one collider).
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return pointList; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void CreateShapes(ShapeSink& sink) const override;

private:
    std::vector<Vector2> pointList{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
