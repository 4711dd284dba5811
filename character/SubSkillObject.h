#pragma once
#include "character/CharacterSubSkillData.h"
#include "engine/Component.h"

#include <memory>

class CharacterObject;

// Base of the sub skill kinds a skill book grants: events of the fight send it trigger numbers,
// and it acts when one matches its row's. An object left without a row ignores every trigger.
class SubSkillObject : public engine::Component {
public:
    CharacterObject* characterObject = nullptr;
    std::shared_ptr<CharacterSubSkillData> skillData;

    virtual void Init(std::shared_ptr<CharacterSubSkillData> row) { skillData = std::move(row); }
    virtual void CheckTrigger(CharacterSubSkillData::TRIGGER trigger) {
        if (Matches(trigger)) UseSkill();
    }
    virtual void CheckTrigger(CharacterSubSkillData::TRIGGER trigger, int triggerValue) {
        (void)triggerValue;
        SubSkillObject::CheckTrigger(trigger);
    }
    virtual void UseSkill() {}

protected:
    bool Matches(CharacterSubSkillData::TRIGGER trigger) const { return skillData && trigger == skillData->trigger; }
};
