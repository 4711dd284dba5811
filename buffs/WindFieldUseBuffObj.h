#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Each wind-field pick-up raises the attack by a share for a while.
class WindFieldUseBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
