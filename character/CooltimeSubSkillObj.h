#pragma once
#include "character/SubSkillObject.h"

// The sub skill kinds that add skill points on a matching trigger, at most once per cool-down of
// physics time. The stamp starts at 0 against a clock that counts from the application's start.
class CooltimeSubSkillObj : public SubSkillObject {
public:
    float lastUseTime = 0;

    void Init(std::shared_ptr<CharacterSubSkillData> row) override;
    using SubSkillObject::CheckTrigger;
    void CheckTrigger(CharacterSubSkillData::TRIGGER trigger) override;
    // Adds the rarity power in skill points.
    void UseSkill() override;
};
