#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// After the revival option's revival the buff shop opens with this many free picks.
class Revival2Up2BuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
