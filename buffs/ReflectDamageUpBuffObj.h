#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// The reflect option gives back damage up to this percent of the character's final attack.
class ReflectDamageUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
