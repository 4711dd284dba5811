#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Bounds.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class ShapeSink;
class Transform;

// Base of the colliders. A collider belongs to the nearest Rigidbody2D on its own object or an
// ancestor (a collider on a child object is part of that body's compound shape, at its local place);
// with no body up the tree it is a static collider that follows its transform. Geometry is in world
// units (100 design points make one), scaled by the object's scale. The collider is in the world
// while it is enabled and its object active; disabling, deactivating or destroying it removes it
// (and ends its contacts with exit messages).
class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 offset() const { return offsetValue; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger);
    // Takes part in the PlatformEffector2D of its own object (one-way platforms).
    bool usedByEffector() const { return effector; }
    void SetUsedByEffector(bool used) { effector = used; }

    Rigidbody2D* attachedRigidbody() const { return body; }
    // World-space box around the shapes; empty while the collider is not in the world.
    Bounds bounds() const;
    // The point of the collider nearest to position; position itself when it lies inside.
    Vector2 ClosestPoint(Vector2 position) const;
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider2D() = default;
    // Describes the geometry, offset included.
    virtual void CreateShapes(ShapeSink& sink) const = 0;
    // Rebuilds the shapes after a geometry setter.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    Vector2 offsetValue;
    bool trigger = false;
    bool effector = false;

    // Kept by the world while the collider is in it.
    struct Signature {
        Vector3 position;  // composed local place below the body's object
        float rotation = 0;
        Vector3 scale;
        Vector3 bodyScale;  // the body object's scale in the world
        bool operator==(const Signature&) const = default;
    };
    bool inWorld = false;
    uint32_t serial = 0;      // never reused, orders pairs and query results
    uint32_t generation = 0;  // changes whenever the collider leaves the world
    uint64_t enteredAt = 0;   // the world's steps taken as it last came into the world
    int stepSlot = -1;        // its place among the world's poses of the last step
    int reach = -1;           // out of Box2D's tree, the world's slot of what its body's triggers may meet
    int querySlot = -1;       // its place among the queried triggers at the last step's look-up
    int slot = -1;
    Rigidbody2D* body = nullptr;
    b2Body* staticBody = nullptr;  // a bodiless collider's own body: static, or kinematic once carried
    // A trigger beside the scroll root rides a kinematic body that the step carries across Box2D's
    // frame: how far that body stands ahead of its place there, and whether this step carries it.
    Vector2 lead;
    bool led = false;
    std::vector<b2Fixture*> fixtures;
    std::vector<const Transform*> chain;  // own transform up to the body's, or to the root
    Signature signature;
    int layer = 0;
};

}  // namespace engine
