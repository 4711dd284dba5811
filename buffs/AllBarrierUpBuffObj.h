#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// The shield comes back after the raise's delay.
class AllBarrierUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
