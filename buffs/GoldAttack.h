#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Every gold pick-up adds a share of the attack of that moment, up to the stack cap.
class GoldAttack : public EquipmentBuffEffectObject {
public:
    float addPower = 0;
    int buffStack = 0;
    // Extra stacks allowed by the raise.
    int stackUp = 0;

    void BuffEffect() override;
    void BuffEnd() override {}
    void Upgrade(int max) { stackUp = max; }
};
