/*
 * Gates a sub skill by comparing the physics clock with the stamp of its last use.
 */
#include "character/CooltimeSubSkillObj.h"

#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "engine/Decimal.h"
#include "engine/Time.h"

void CooltimeSubSkillObj::Init(std::shared_ptr<CharacterSubSkillData> row) {
    SubSkillObject::Init(std::move(row));
    lastUseTime = 0;
}

void CooltimeSubSkillObj::CheckTrigger(CharacterSubSkillData::TRIGGER trigger) {
    if (!Matches(trigger)) return;
    const float now = engine::Time::fixedTime();
    // Exactly the cool-down is enough: with cooltime 5 and a last use at 12, a trigger at 16.9 is
    // dropped and one at 17 passes.
    if (now - lastUseTime < static_cast<float>(skillData->cooltime)) return;
    UseSkill();
    lastUseTime = now;
}

void CooltimeSubSkillObj::UseSkill() {
    if (characterObject && characterObject->runHooks)
        characterObject->runHooks->AddSP(engine::Decimal::FromFloat(skillData->GetRarityPower()));
}
