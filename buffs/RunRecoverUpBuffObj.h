#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Shortens the run recovery's stretch to a percent of it.
class RunRecoverUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
