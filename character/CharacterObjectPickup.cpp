// Potions, experience orbs, the dash item and the pick-up sparkle: the character's side of collecting things.
#include "buffs/BuffData.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/GetItemEffect.h"
#include "character/SkillObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"

#include <algorithm>
#include <string>

namespace {
constexpr int kHpRecoverUp = static_cast<int>(BuffData::EFFECT::HPRECOVERUP);
constexpr int kSpRecoverUp = static_cast<int>(BuffData::EFFECT::SPRECOVERUP);
constexpr int kAddExpUp = static_cast<int>(BuffData::EFFECT::ADDEXPUP);
constexpr engine::Vector3 kHealTextOffset{0, 2.5f, 0};
constexpr int kSoundBoost = 29;
}  // namespace

void CharacterObject::GetHPPotion(int hp) {
    using engine::Decimal;
    const Decimal base = maxLife * Decimal(hp) / Decimal(100);
    Decimal bonus(0);
    if (auto it = characterBuffDic.find(kHpRecoverUp); it != characterBuffDic.end() && it->second) {
        bonus = base * Decimal(it->second->power) * Decimal(it->second->overlap) / Decimal(100);
    }
    Decimal extra(0);
    if (abilityRecoverUp > 0) extra = base * Decimal(static_cast<int>(abilityRecoverUp)) / Decimal(100);
    const Decimal total = base + bonus + extra;
    AddLife(total.ToFloat());
    // The number is shown even at full life: the potion was taken.
    if (runHooks) runHooks->ShowHealString(total.Truncate().ToInt32(), transform().position() + kHealTextOffset);
    ShowHealEffect();
}

void CharacterObject::GetSPPotion(int sp) {
    using engine::Decimal;
    const Decimal maxSp = runHooks ? Decimal::FromFloat(runHooks->MaxSP()) : Decimal(0);
    const Decimal base = maxSp * Decimal(sp) / Decimal(100);
    Decimal bonus(0);
    // Flat points, not a share of the maximum.
    if (auto it = characterBuffDic.find(kSpRecoverUp); it != characterBuffDic.end() && it->second) {
        bonus = Decimal(it->second->power * it->second->overlap);
    }
    if (runHooks) runHooks->AddSP(base + bonus);
}

void CharacterObject::GetExp(int exp) {
    if (runHooks) runHooks->AddExp(exp);
    ActiveEquipmentBuff(kAddExpUp);
}

void CharacterObject::GetItemEffectOn(engine::Vector3 position) {
    GetItemEffect* effect = nullptr;
    if (!getItemEffectList.empty()) {
        effect = getItemEffectList.front();
        getItemEffectList.erase(getItemEffectList.begin());
        effect->transform().SetPosition(position);
        effect->gameObject()->SetActive(true);
    } else {
        engine::Application* app = engine::Application::Current();
        engine::GameObject* root = runHooks ? runHooks->StageRoot() : nullptr;
        engine::GameObject* made =
            app && !getItemEffectPrefab.empty() ? app->templates().Instantiate(getItemEffectPrefab, root) : nullptr;
        effect = made ? made->GetComponent<GetItemEffect>() : nullptr;
        if (!effect) return;
        effect->transform().SetLocalScale({1, 1, 1});
        effect->transform().SetPosition(position);
        effect->playerObj = this;
    }
    effect->EffectOn();
}

void CharacterObject::GetItemEffectOff(GetItemEffect* effect) {
    if (effect == nullptr) return;
    if (std::find(getItemEffectList.begin(), getItemEffectList.end(), effect) == getItemEffectList.end()) {
        getItemEffectList.push_back(effect);
    }
    effect->gameObject()->SetActive(false);
}

void CharacterObject::GetDashItem() {
    if (life <= engine::Decimal(0) || gameEnd || infiniteWindFieldOn) return;
    AllAttackOff();
    nowAction = NOWACTION::NONE;
    skillOn = true;
    windFieldOn = true;
    if (dashSkillObject) dashSkillObject->UseSkill();
    if (runHooks) runHooks->PlaySoundEffect(kSoundBoost);
    WindFieldBonuses();
}

void CharacterObject::DashItemOff() {
    if (dashSkillObject) dashSkillObject->EndSkill();
}

void CharacterObject::WindFieldBonuses() {
    if (windFieldBuffAtk > 0) {
        if (windFieldBuffAtkOn) {
            StopCoroutine(windFieldBuffCoroutine);
            windFieldBuffAtkOn = false;
            buffAtk -= static_cast<float>(windFieldBuffAtk);
        }
        windFieldBuffCoroutine = StartCoroutine(WindFieldAtkBuff());
    }
    if (windFieldBuffRecover >= 1) {
        if (runHooks) runHooks->ShowHealString(windFieldBuffRecover, transform().position() + kHealTextOffset);
        AddLife(static_cast<float>(windFieldBuffRecover));
    }
}

engine::Routine CharacterObject::WindFieldAtkBuff() {
    windFieldBuffAtkOn = true;
    buffAtk += static_cast<float>(windFieldBuffAtk);
    co_await engine::WaitForSeconds(windFieldBuffAtkDuration);
    windFieldBuffAtkOn = false;
    buffAtk -= static_cast<float>(windFieldBuffAtk);
}
