#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Its power in extra jumps for the run.
class AddJumpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
