#pragma once
#include "character/CharacterSubSkillData.h"
#include "engine/Component.h"

#include <memory>

class CharacterObject;

// Base of the sub skill kinds a skill book grants; fires when its trigger happens.
class SubSkillObject : public engine::Component {
public:
    CharacterObject* characterObject = nullptr;
    std::shared_ptr<CharacterSubSkillData> subSkillData;

    virtual void Init(std::shared_ptr<CharacterSubSkillData> row) { subSkillData = std::move(row); }
    virtual void CheckTrigger(CharacterSubSkillData::TRIGGER trigger) {
        if (subSkillData && trigger == subSkillData->trigger) UseSkill();
    }
    virtual void UseSkill() {}
};
