#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// The decoy explodes when an enemy attack touches it.
class DamageDummyUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
