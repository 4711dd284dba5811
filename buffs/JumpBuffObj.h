#pragma once
#include "buffs/StageBuffEffectObject.h"

// Each stack bought gives the character its power in extra jumps.
class JumpBuffObj : public StageBuffEffectObject {
public:
    void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    void BuffEffect() override {}
    void BuffEnd() override;
};
