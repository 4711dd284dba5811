/*
 * UseSkill turns the boost on when the pool holds the cost, and Update then pays for it frame by
 * frame. The first payment that is refused takes the boost off and finishes the skill.
 * SetReinforce makes both changes, so what it switches on is also what it switches off.
 */
#include "character/AutoReinforceAttackSkillObj.h"

#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/ParticleSystem.h"

void AutoReinforceAttackSkillObj::Init(std::shared_ptr<CharacterSkillData> row) {
    SkillObject::Init(std::move(row));
    if (characterObject) characterObject->checkPassiveMana = true;
}

void AutoReinforceAttackSkillObj::UseSkill() {
    if (!characterObject || !skillData) return;
    CharacterRunHooks* run = characterObject->runHooks;
    // The cost is only a threshold: nothing is taken here, the spending is left to Update.
    if (!run || run->SkillPoint() < engine::Decimal(skillData->cost) || run->RewardScreenOn()) return;
    on = true;
    if (effectObj) effectObj->SetActive(true);
    characterObject->skillOn = true;
    SetReinforce(true);
    if (reinforceEffect) reinforceEffect->SetActive(true);
    if (reinforceParticle) reinforceParticle->Play();
    characterObject->SkillUsed();
}

void AutoReinforceAttackSkillObj::Update() {
    if (!on || !characterObject || !skillData) return;
    CharacterRunHooks* run = characterObject->runHooks;
    // A duration of 20 and a frame of 0.05 seconds ask for 1 point.
    const float drain = engine::Time::deltaTime() * static_cast<float>(skillData->duration);
    if (run && run->UseSkillPoint(drain)) return;
    on = false;
    if (reinforceEffect) reinforceEffect->SetActive(false);
    SetReinforce(false);
    characterObject->FinishSkill();
}

void AutoReinforceAttackSkillObj::SetReinforce(bool active) {
    const float power = skillData->GetRarityPower();
    // Ending adds the negated power, which cancels the start only while GetRarityPower gives the
    // same value.
    characterObject->AddBuffAtkSpeed(active ? power : -power);
    characterObject->SetAttackSpeed();
    characterObject->superAmorOn = active;
    characterObject->skillNormalState = active;
}
