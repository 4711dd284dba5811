#pragma once
#include "character/SkillObject.h"

// Loads a stock of skillPower damage that the character's hits draw on; the skill ends when the
// stock is spent.
class BarrierSkillObj : public SkillObject {
public:
    void Awake() override;
    void UseSkill() override;
};
