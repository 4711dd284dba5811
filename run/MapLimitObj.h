#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
}

// One invisible limit of the play area; the scene root places it and stretches its picture to the
// screen.
class MapLimitObj : public engine::Component {
public:
    enum class Location { TOP = 0, BOTTOM = 1, LEFT = 2, RIGHT = 3 };

    Location location = Location::TOP;
    engine::GameObject* spriteObj = nullptr;
};
