#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Lowers the wing option's price by this many percent points.
class Wing2UpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
