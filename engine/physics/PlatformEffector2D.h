#pragma once
#include "engine/Component.h"

namespace engine {

// Makes the colliders of its object that are used by an effector one-way platforms: a contact whose
// normal (from the platform toward the other collider) lies within surfaceArc degrees around the
// platform's up stays solid, any other lets the collider pass, and it keeps passing until the two
// separate (so a body jumping up through the platform is not caught half way and lands on top).
class PlatformEffector2D final : public Component {
public:
    bool useOneWay = true;
    float surfaceArc = 180;
    float rotationalOffset = 0;  // degrees added to the object's rotation to find "up"
};

}  // namespace engine
