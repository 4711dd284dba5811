#pragma once
#include "buffs/StageBuffEffectObject.h"

// Raises the attack (on the character, per stack) and drains a share of the base life every
// `delay` seconds: the row's duration column is the percent drained.
class BerserkerBuffObj : public StageBuffEffectObject {
public:
    Ticks lastEffectTime = 0;

    void Update() override;
    void BuffEffect() override;
    void BuffEnd() override;
};
