/*
 * A box collider, one unit on each side by default, resized through a setter that refreshes its
 * shapes.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return sizeValue; }
    void SetSize(Vector2 size);

protected:
    void CreateShapes(ShapeSink& sink) const override;

private:
    Vector2 sizeValue{1, 1};
};

}  // namespace engine
