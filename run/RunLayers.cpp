#include "run/RunLayers.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace runlayers {

void MeetOnlyTheCharacter(int layer) {
    for (int other = 0; other < engine::PhysicsWorld::kLayers; ++other) {
        engine::Physics2D::IgnoreLayerCollision(layer, other, other != kCharacter);
    }
}

}  // namespace runlayers
