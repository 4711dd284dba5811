#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// A share of a skill use's points back; no skill use reports its cost to it yet.
class SkillManaBackBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override {}
    void BuffEffect(int useMana) override;
    void BuffEnd() override {}
};
