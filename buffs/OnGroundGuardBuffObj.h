#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Cuts each hit taken while standing on the ground by a percent.
class OnGroundGuardBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
