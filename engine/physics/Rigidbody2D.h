#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

// A body of the physics world. Its object's transform and the body follow each other: before each
// step a transform moved by code (or by a moving parent) places the body there, and after the step
// the poses of moving bodies are written back. Colliders on the object and on children without a
// body of their own make up its shape. Velocities are in world units per second, angles in degrees.
// Bodies never sleep, so a body at rest still meets colliders moved onto it or from under it.
class Rigidbody2D final : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };
    enum class Constraints { None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezePosition = 3, FreezeRotation = 4, FreezeAll = 7 };
    enum class ForceMode { Force, Impulse };

    ~Rigidbody2D() override;

    BodyType bodyType() const { return type; }
    void SetBodyType(BodyType bodyType);
    bool isKinematic() const { return type == BodyType::Kinematic; }
    // Kinematic, or back to dynamic.
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravity; }
    void SetGravityScale(float scale);
    // The body's mass whatever the size of its colliders (1 unless set).
    float mass() const { return massValue; }
    void SetMass(float mass);
    Constraints constraints() const { return constraintFlags; }
    void SetConstraints(Constraints constraints);
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);
    // A body that is not simulated has no contacts and is not found by queries.
    bool simulated() const { return simulatedFlag; }
    void SetSimulated(bool simulated);

    Vector2 position() const;
    float rotation() const;
    // Force mode acts over the next step; impulse changes the velocity at once.
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
    // Moves the body to the position during the next step, through what lies between (no teleport);
    // its velocity is left as it was.
    void MovePosition(Vector2 position);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void ApplyMass();

    BodyType type = BodyType::Dynamic;
    float gravity = 1;
    float massValue = 1;
    Constraints constraintFlags = Constraints::None;
    bool simulatedFlag = true;
    Vector2 storedVelocity;  // while not in the world
    float storedAngularVelocity = 0;

    // Kept by the world while the body is in it.
    b2Body* b2 = nullptr;
    int slot = -1;
    std::vector<Collider2D*> colliders;
    Vector3 syncedPosition;  // the transform's world pose when body and transform last agreed
    float syncedRotation = 0;
    Vector3 syncedScale = Vector3::One();
    Vector2 bodyPositionAtSync;
    float bodyAngleAtSync = 0;
    Vector2 frozenPosition;
    bool moveRequested = false;
    bool forced = false;  // a force came since the last step: Box2D holds it, and it cannot be read back
    // How far its Box2D place lies ahead of where its world place falls in Box2D's frame (which
    // follows the scroll root); led: the coming step carries it ahead by the frame's last move.
    Vector2 lead;
    bool led = false;
    Vector2 moveTarget;
    Vector2 velocityBeforeMove;
};

constexpr Rigidbody2D::Constraints operator|(Rigidbody2D::Constraints a, Rigidbody2D::Constraints b) {
    return static_cast<Rigidbody2D::Constraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(Rigidbody2D::Constraints set, Rigidbody2D::Constraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace engine
