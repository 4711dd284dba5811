#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// The gold attack may take its power in stacks more.
class GoldAttackUp : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
