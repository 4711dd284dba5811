#pragma once
#include "character/SkillObject.h"

// Opens the buff shop by itself whenever the skill points reach its rarity power, and pays that.
class AutoBuffShopSkillObj : public SkillObject {
public:
    void Init(std::shared_ptr<CharacterSkillData> row) override;
    void UseSkill() override;
    int GetSkillCost() const override;
};
