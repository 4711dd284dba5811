#pragma once
#include "engine/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// One hit of a ray cast. A ray that starts inside a collider hits it at distance 0, at the origin,
// with the normal facing back along the ray.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;  // of the cast length

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
