#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// The kill heal option also raises the max life once its kills are used up.
class KillHPAddUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
