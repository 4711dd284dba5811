#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Routine.h"

// A hit the character survives raises its defence for a while; a hit meanwhile does not refresh it.
class DamageBuffBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}

private:
    engine::Routine BuffStart();
};
