#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::Step(Time::Ticks) {}
void PhysicsWorld::DeliverCallbacks() {}

}  // namespace engine
