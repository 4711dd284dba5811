#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// A defence bonus for the whole run.
class EndureDamageBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
