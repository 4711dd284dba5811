#pragma once
#include "engine/Component.h"

// Carries a boss root along its own x axis at a speed the boss sets; switched off it stands and
// keeps the speed for the next start.
class BossMoveRoot : public engine::Component {
public:
    bool moveOn = false;
    // Units a second.
    float speed = 0;

    void SetMoveOn(bool on) { moveOn = on; }
    void SetSpeed(float value) { speed = value; }
    void FixedUpdate() override;
};
