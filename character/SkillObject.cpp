/*
 * Copies the skill row's values into plain fields for the skill kinds to read, and handles their
 * shared effects and count.
 */
#include "character/SkillObject.h"

#include "engine/GameObject.h"

#include <algorithm>

void SkillObject::Init(std::shared_ptr<CharacterSkillData> row) {
    skillData = std::move(row);
    skillPower = static_cast<int>(skillData->GetRarityPower());
    skillDuration = skillData->duration;
    effect = static_cast<int>(skillData->effect);
    addDuration = 0;
    lightningActive = false;
}

void SkillObject::EndSkill() {
    if (effectObj) effectObj->SetActive(false);
}

void SkillObject::LightningEffectEnd() {
    if (lightningEffectObj) lightningEffectObj->SetActive(false);
    lightningActive = false;
}

int SkillObject::UseSkillPower(int n) {
    // With 3 held, asking for 5 leaves 0 and returns 2; asking for 2 leaves 1 and returns -1.
    const int had = skillCount;
    skillCount = std::max(0, skillCount - n);
    return n - had;
}
