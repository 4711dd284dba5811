#pragma once
#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

// An open line of segments, solid from both sides.
class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return pointList; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void CreateShapes(ShapeSink& sink) const override;

private:
    std::vector<Vector2> pointList{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
