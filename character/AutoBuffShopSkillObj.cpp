/*
 * Init sets checkPassiveMana on the character; UseSkill compares the pool with the price, pays,
 * opens the shop and reports the use.
 */
#include "character/AutoBuffShopSkillObj.h"

#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"

void AutoBuffShopSkillObj::Init(std::shared_ptr<CharacterSkillData> row) {
    SkillObject::Init(std::move(row));
    if (characterObject) characterObject->checkPassiveMana = true;
}

void AutoBuffShopSkillObj::UseSkill() {
    if (!characterObject || !skillData) return;
    CharacterRunHooks* run = characterObject->runHooks;
    const float price = skillData->GetRarityPower();
    // With too few points or a reward screen up, nothing has been paid yet, so the call can simply
    // come again later.
    if (!run || run->SkillPoint() < engine::Decimal::FromFloat(price) || run->RewardScreenOn()) return;
    // What is paid is the price truncated: 100.5 in the pool pays 100.
    run->UseSkillPoint(static_cast<int>(price));
    run->OpenBuffShop();
    characterObject->SkillUsed();
}

int AutoBuffShopSkillObj::GetSkillCost() const { return skillData ? static_cast<int>(skillData->GetRarityPower()) : 0; }
