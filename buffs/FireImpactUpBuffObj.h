#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// The fire shock deals its power in percent more and burns its first chance in points more often.
class FireImpactUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
