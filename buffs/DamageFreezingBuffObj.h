#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "buffs/GoldAttackUp.h"

// An option object that does nothing whatever row carries it.
class DamageFreezingBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override {}
    void BuffEnd() override {}
};

// Raises the gold attack's cap as the gold attack's own raise does, whatever row carries it.
class DamageFreezingUpBuffObj : public GoldAttackUp {};
