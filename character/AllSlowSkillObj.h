#pragma once
#include "character/SkillObject.h"
#include "engine/Routine.h"

// Slows the whole run to half speed for skillPower seconds of real time.
class AllSlowSkillObj : public SkillObject {
public:
    void Awake() override;
    void UseSkill() override;
    engine::Routine AllSlow();
};
