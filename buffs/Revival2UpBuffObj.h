#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Gives the revival option whole seconds of invincibility after the revival.
class Revival2UpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
