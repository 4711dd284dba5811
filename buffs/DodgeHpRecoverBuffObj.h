#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Each dodge heals a thousandth of the max life per power, unless the life is full.
class DodgeHpRecoverBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr int kSound = 75;

    int useCount = 0;

    void BuffEffect() override;
    void BuffEnd() override {}
};
