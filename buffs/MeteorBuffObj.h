#pragma once
#include "buffs/StageBuffEffectObject.h"
#include "engine/Math.h"

// A meteor stage buff (fire, ice or lightning): the character's double jumps take turns at
// dropping one. Here the launch's turn and cool-down; the falling meteor comes with the buff.
class MeteorBuffObj : public StageBuffEffectObject {
public:
    float lastBuffTime = 0;
    // Set while the meteor master fires this meteor instead.
    bool stop = false;
    // The stage stands still; the character sets it as the scroll stops and starts.
    bool screenFixed = false;
    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;

    bool CheckCooltime() override;
    void SetTargetPosition(engine::Vector3 start, engine::Vector3 target);
    // A launch when the cool-down allows it.
    void BuffEffect() override;
    void SetStop(bool value) { stop = value; }
};
