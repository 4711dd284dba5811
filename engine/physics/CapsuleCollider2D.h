#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A box with a half circle at each end, built from a box and two circles but one collider in every
// message and query. When the length does not exceed the width it is a circle.
class CapsuleCollider2D final : public Collider2D {
public:
    enum class Direction { Vertical, Horizontal };

    Vector2 size() const { return sizeValue; }
    void SetSize(Vector2 size);
    Direction direction() const { return directionValue; }
    void SetDirection(Direction direction);

protected:
    void CreateShapes(ShapeSink& sink) const override;

private:
    Vector2 sizeValue{0.5f, 1};
    Direction directionValue = Direction::Vertical;
};

}  // namespace engine
