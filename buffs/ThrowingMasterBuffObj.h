#pragma once
#include "buffs/StageBuffEffectObject.h"

// Each stack raises the character's throwing bonus once, which the thrown swords, waves and shots
// read at their launch and on their hits.
class ThrowingMasterBuffObj : public StageBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
