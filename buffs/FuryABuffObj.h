#pragma once
#include "buffs/StageBuffEffectObject.h"

// Sets the character's fury attack per fury level from the owned stacks, once at every switch-on.
class FuryABuffObj : public StageBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override;
};
