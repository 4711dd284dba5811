#pragma once
#include "character/SubSkillObject.h"

// Each matching trigger gives the run one more stack of the sub skill's attack buff, as many
// times in a run as its rarity power allows.
class GetAtkBuffSubSkillObj : public SubSkillObject {
public:
    int overlap = 0;  // uses so far

    void Init(std::shared_ptr<CharacterSubSkillData> row) override;
    using SubSkillObject::CheckTrigger;
    void CheckTrigger(CharacterSubSkillData::TRIGGER trigger) override;
    void UseSkill() override;
};
