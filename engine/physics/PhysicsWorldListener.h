#pragma once
// Private to the PhysicsWorld sources.
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;

inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Box2D's hooks into the world: the layer matrix as contact filter, and one-way platforms in
// pre-solve. Nothing here reaches game code; contacts are read after the step.
class PhysicsWorld::Listener final : public b2ContactListener, public b2ContactFilter {
public:
    explicit Listener(PhysicsWorld& world_) : world(world_) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    // A platform and a collider touching it: whether it stands on the platform or passes through is
    // decided at their first contact and kept until they separate.
    struct OneWay {
        uint32_t platform = 0, other = 0;  // serials
        int contacts = 0;
        enum class State { Undecided, Solid, Passing } state = State::Undecided;
    };
    OneWay* Find(uint32_t a, uint32_t b);

    PhysicsWorld& world;
    std::vector<OneWay> oneWays;
};

}  // namespace engine
