#pragma once
#include "character/SkillObject.h"

// Now and then a short melee hit pays the rarity power in skill points for a fire or ice debuff
// on the enemy it hit, or a chain lightning from it.
class AutoSwordAuraSkillObj : public SkillObject {
public:
    void Init(std::shared_ptr<CharacterSkillData> row) override;
    void UseSkill() override {}
    void UseSkill(engine::GameObject* target) override;
};
