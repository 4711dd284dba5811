#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// The shot buffs may take its power in stacks more.
class AddMultiUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
