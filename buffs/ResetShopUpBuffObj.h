#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Adds this many rerolls to the reset-shop option.
class ResetShopUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
