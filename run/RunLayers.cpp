/*
 * Sets a layer's whole contact row: contact is ignored with each layer the list leaves out and
 * allowed with those it holds.
 */
#include "run/RunLayers.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace runlayers {

void MeetOnly(int layer, std::initializer_list<int> others) {
    for (int other = 0; other < engine::PhysicsWorld::kLayers; ++other) {
        engine::Physics2D::IgnoreLayerCollision(layer, other, std::find(others.begin(), others.end(), other) == others.end());
    }
}

}  // namespace runlayers
