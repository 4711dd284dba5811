#pragma once
#include "engine/Math.h"

#include <span>

namespace engine {

// Where a collider describes its geometry. Points are in the collider object's own frame, before
// its scale; the sink carries them into the frame of the body the collider belongs to.
class ShapeSink {
public:
    // The object's scale in the world, for shapes that must keep their proportions (circles, capsules).
    virtual Vector2 lossyScale() const = 0;
    // How far past its outline a box collides (the physics' skin), world units.
    virtual float boxSkin() const = 0;
    // A rectangle, kept as one where the object's transform keeps it one (else a parallelogram).
    virtual void AddBox(Vector2 center, Vector2 size) = 0;
    // A convex polygon of 3 to 8 points; degenerate ones are dropped.
    virtual void AddPolygon(std::span<const Vector2> points) = 0;
    // radius in world units
    virtual void AddCircle(Vector2 center, float radius) = 0;
    virtual void AddEdge(Vector2 a, Vector2 b) = 0;

protected:
    ~ShapeSink() = default;
};

}  // namespace engine
