#pragma once
#include "buffs/StageBuffEffectObject.h"

// The pull field around the character grows with the stacks, and pulls faster.
class MagnetBuffObj : public StageBuffEffectObject {
public:
    void Init(const StageBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    void BuffEffect() override {}
    void BuffEnd() override {}
};
