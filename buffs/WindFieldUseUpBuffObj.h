#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Each wind-field pick-up heals a thousandth of the max life per power.
class WindFieldUseUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
