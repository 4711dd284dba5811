#pragma once
#include "buffs/StageBuffEffectObject.h"

// Each stack raises the character's skill damage once.
class SkillMasterBuffObj : public StageBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
