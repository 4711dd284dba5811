#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// Double jumps raise the dodge too, by its own power for its own duration.
class DodgeUpDoubleJumpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
