#pragma once
#include "engine/Time.h"

namespace engine {

// The 2D physics world of the application.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    // Moves bodies to their transforms, simulates one step and writes dynamic poses back.
    void Step(Time::Ticks step);
    // Collision and trigger callbacks of the last step.
    void DeliverCallbacks();
};

}  // namespace engine
