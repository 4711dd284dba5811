#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Trap and fall damage are cut by its power in points more.
class EndureTrapUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
