#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// An enemy's death may drop a second experience orb of its value, bosses' too.
class AddExpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override {}
    // The dead enemy and its experience value.
    void BuffEffect(engine::GameObject* enemy, int exp) override;
    void BuffEnd() override {}
};
