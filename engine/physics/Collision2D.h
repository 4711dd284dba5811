#pragma once
#include "engine/Math.h"

#include <array>
#include <span>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point of a solid contact, as its receiver sees it: the normal points from the other
// collider toward the receiver's own.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0;  // negative while the shapes overlap
};

// A solid contact as one of its two colliders receives it. `collider` is the other one,
// `otherCollider` the receiver's own (the names are the engine convention the game was written for).
struct Collision2D {
    static constexpr int kMaxContacts = 8;

    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body, if it has one
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body, if it has one
    int contactCount = 0;                   // 0 in an exit
    std::array<ContactPoint2D, kMaxContacts> points{};

    GameObject* gameObject() const;  // the other collider's object
    Transform* transform() const;
    const ContactPoint2D& GetContact(int index) const { return points[static_cast<size_t>(index)]; }
    std::span<const ContactPoint2D> contacts() const {
        return {points.data(), static_cast<size_t>(contactCount)};
    }
};

}  // namespace engine
