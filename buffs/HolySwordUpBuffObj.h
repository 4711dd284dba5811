#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// The holy swords may purify: an ordinary enemy dies, a boss takes an extra hit.
class HolySwordUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};

// Every holy sword launch adds a larger sword falling on the target.
class HolySwordUp2BuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
