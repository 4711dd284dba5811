#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// The fury option's raise grows by its power in percent.
class FuryUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
