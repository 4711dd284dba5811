#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// More fury attack, the attack that grows as the life falls.
class FuryBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
    // Adds that percent of this option's raise again.
    void Upgrade(int atkUp);
};
