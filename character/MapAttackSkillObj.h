#pragma once
#include "character/SkillObject.h"

// A growing burst that damages every enemy in the run's map-wide enemy area when it ends.
class MapAttackSkillObj : public SkillObject {
public:
    void Awake() override;
    void Init(std::shared_ptr<CharacterSkillData> row) override;
    void UseSkill() override;
    // Bound to the end of the burst's scale tween.
    void EffectActive();
};
