#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Every hit's invincibility lasts its power in seconds longer.
class DamageBuffUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
