#pragma once
#include "engine/Component.h"

// One background layer behind the maps, driven by the stage root: it moves while the stage
// scrolls, at the root's speed factor.
class BackgroungLoop : public engine::Component {
public:
    bool moveOn = false;
    float accelSpeed = 1;

    void MoveStart() { moveOn = true; }
    void MoveStop() { moveOn = false; }
    void SetAccelSpeed(float speed) { accelSpeed = speed; }
};
