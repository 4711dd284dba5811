/*
 * A circle collider with a default radius of 0.5, changed through a setter that refreshes its
 * shape.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radiusValue; }
    void SetRadius(float radius);

protected:
    void CreateShapes(ShapeSink& sink) const override;

private:
    float radiusValue = 0.5f;
};

}  // namespace engine
