#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Cuts trap and fall damage by a percent; 100 or more leaves only the minimum hit.
class EndureTrapBuffObj : public EquipmentBuffEffectObject {
public:
    int endureTrap = 0;

    void BuffEffect() override {}
    void BuffEnd() override {}
    int GetEndureTrap() const { return endureTrap; }
};
