#pragma once
#include "character/SubSkillObject.h"

#include <memory>

class StageBuffData;

// Collects the values its triggers carry and, each time they reach its rarity power, gives the
// run a random stage buff and names it on the buff info panel.
class MakeRandomBuffSubSkillObj : public SubSkillObject {
public:
    int useMana = 0;

    void Init(std::shared_ptr<CharacterSubSkillData> row) override;
    using SubSkillObject::CheckTrigger;
    void CheckTrigger(CharacterSubSkillData::TRIGGER trigger, int triggerValue) override;
    void UseSkill() override;
    // A row the run can still take one more stack of; none when every one is at its cap.
    std::shared_ptr<StageBuffData> GetRandomBuff() const;
};
