#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Each fire shock firing gets its second shock.
class FireImpactUp2BuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
