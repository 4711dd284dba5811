#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// A breaking shield purifies the ordinary enemies near the character by the raise's chance.
class AllBarrierUp2BuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
