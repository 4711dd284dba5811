#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// The lightning burst shocks its first chance in points more often.
class AutoLightningImpactUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
