#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// The shop weighs every stage buff above NORMAL by its power more.
class RareBuffUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
