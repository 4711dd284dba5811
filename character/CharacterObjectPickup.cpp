// Potions, experience orbs, the dash and jump items, the wind field and the pick-up sparkle: the character's side of collecting things.
#include "buffs/BuffData.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/DashSkillObj.h"
#include "character/GetItemEffect.h"
#include "character/InfiniteWindFieldObj.h"
#include "character/JumpItemEffect.h"
#include "character/SkillObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <string>

namespace {
// The buff effects as plain ints, the form in which characterBuffDic and ActiveEquipmentBuff take
// them.
constexpr int kHpRecoverUp = static_cast<int>(BuffData::EFFECT::HPRECOVERUP);
constexpr int kSpRecoverUp = static_cast<int>(BuffData::EFFECT::SPRECOVERUP);
constexpr int kAddExpUp = static_cast<int>(BuffData::EFFECT::ADDEXPUP);
constexpr engine::Vector3 kHealTextOffset{0, 2.5f, 0};
constexpr int kSoundBoost = 29;
constexpr float kJumpItemGravity = 5;
constexpr float kJumpItemImpulse = 20;
constexpr float kJumpItemWindow = 0.3f;

// The dash item's hit box is kept quiet while the jump item's own one strikes.
void SetDashSkillBox(const CharacterObject& character, bool on) {
    // QuietBox has the opposite sense, so on = false silences the box. With no dash skill, or one
    // of another class, the cast gives null and nothing happens.
    if (auto* dash = dynamic_cast<DashSkillObj*>(character.dashSkillObject)) dash->QuietBox(!on);
}

void ShowJumpItemBox(const CharacterObject& character, bool on) {
    if (!character.jumpItemObj) return;
    character.jumpItemObj->SetOn(on);
    character.jumpItemObj->gameObject()->SetActive(on);
}
}  // namespace

void CharacterObject::GetHPPotion(int hp) {
    using engine::Decimal;
    // hp is a percentage of the maximum life: 30 with a maxLife of 200 gives 60.
    const Decimal base = maxLife * Decimal(hp) / Decimal(100);
    Decimal bonus(0);
    if (auto it = characterBuffDic.find(kHpRecoverUp); it != characterBuffDic.end() && it->second) {
        // A share of the base for each overlap: a base of 60 with power 10 and overlap 2 adds 12.
        bonus = base * Decimal(it->second->power) * Decimal(it->second->overlap) / Decimal(100);
    }
    Decimal extra(0);
    if (abilityRecoverUp > 0) extra = base * Decimal(static_cast<int>(abilityRecoverUp)) / Decimal(100);
    // Both additions are taken from the base and not from each other. A base of 60, a bonus of 12
    // and 5 percent from abilityRecoverUp (3) make 75.
    const Decimal total = base + bonus + extra;
    // Life gets the amount with its fraction, while the number shown is cut to a whole one: 75.6
    // heals 75.6 and shows 75.
    AddLife(total.ToFloat());
    // The number is shown even at full life: the potion was taken.
    if (runHooks) runHooks->ShowHealString(total.Truncate().ToInt32(), transform().position() + kHealTextOffset);
    ShowHealEffect();
}

void CharacterObject::GetSPPotion(int sp) {
    using engine::Decimal;
    // Without hooks the maximum counts as 0; nothing is added then anyway, since AddSP is behind
    // the same test.
    const Decimal maxSp = runHooks ? Decimal::FromFloat(runHooks->MaxSP()) : Decimal(0);
    const Decimal base = maxSp * Decimal(sp) / Decimal(100);
    Decimal bonus(0);
    // Flat points, not a share of the maximum.
    if (auto it = characterBuffDic.find(kSpRecoverUp); it != characterBuffDic.end() && it->second) {
        // With a maximum of 50, a potion of 20 gives 10; power 3 at overlap 2 adds 6 points, 16 in
        // all.
        bonus = Decimal(it->second->power * it->second->overlap);
    }
    if (runHooks) runHooks->AddSP(base + bonus);
}

void CharacterObject::GetExp(int exp) {
    if (runHooks) runHooks->AddExp(exp);
    ActiveEquipmentBuff(kAddExpUp);
}

bool CharacterObject::PickupAreaMeets(engine::Vector2 center, float radius, int layer) {
    // Layers set to ignore each other never meet, so the colliders need not be looked at.
    if (engine::Physics2D::GetIgnoreLayerCollision(layer, gameObject()->layer)) return false;
    // Its colliders as they are now: a list kept from the first test would outlive one destroyed.
    bool meets = false;
    gameObject()->ForEachComponent<engine::Collider2D>([&](const engine::Collider2D* collider) {
        // One collider in the circle is enough. After the first hit the walk goes on, but the
        // circle test is skipped.
        meets = meets || engine::Physics2D::CircleMeets(*collider, center, radius);
    });
    return meets;
}

void CharacterObject::GetItemEffectOn(engine::Vector3 position) {
    GetItemEffect* effect = nullptr;
    if (!getItemEffectList.empty()) {
        effect = getItemEffectList.front();
        // Taken off the list while it plays, so that a second pick-up cannot grab the same effect.
        // GetItemEffectOff puts it back.
        getItemEffectList.erase(getItemEffectList.begin());
        effect->transform().SetPosition(position);
        effect->gameObject()->SetActive(true);
    } else {
        engine::Application* app = engine::Application::Current();
        engine::GameObject* root = runHooks ? runHooks->StageRoot() : nullptr;
        engine::GameObject* made =
            app && !getItemEffectPrefab.empty() ? app->templates().Instantiate(getItemEffectPrefab, root) : nullptr;
        effect = made ? made->GetComponent<GetItemEffect>() : nullptr;
        // Without a prefab, an application or the component there is no sparkle, and the pick-up
        // itself is unaffected.
        if (!effect) return;
        effect->transform().SetLocalScale({1, 1, 1});
        effect->transform().SetPosition(position);
        // Set once, when the effect is made; a reused one still has its scale and its owner.
        effect->playerObj = this;
    }
    effect->EffectOn();
}

void CharacterObject::GetItemEffectOff(GetItemEffect* effect) {
    if (effect == nullptr) return;
    // If the same effect were listed twice, two pick-ups could be handed it at once and the second
    // would move it away from the first.
    if (std::find(getItemEffectList.begin(), getItemEffectList.end(), effect) == getItemEffectList.end()) {
        getItemEffectList.push_back(effect);
    }
    effect->gameObject()->SetActive(false);
}

void CharacterObject::GetDashItem() {
    // The infinite wind field shuts out the dash item, which would otherwise start its own skill
    // on top of it.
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

void CharacterObject::GetJumpItem() {
    if (life <= engine::Decimal(0) || gameEnd) return;
    // A second item during the first starts the effect over. The stopped routine never reaches its
    // own clean-up, so that is done here, except for the jump item's box, which the new routine
    // switches on again.
    if (!JumpItemEffectCoroutine.IsNone()) {
        StopCoroutine(JumpItemEffectCoroutine);
        JumpItemEffectCoroutine = {};
        SetDashSkillBox(*this, true);
        jumpItemOn = false;
    }
    JumpItemEffectCoroutine = StartCoroutine(JumpItemEffectOn());
    if (m_rigidbody) {
        // Zeroed before the impulse, so the lift is the same whether the character was rising or
        // falling.
        m_rigidbody->SetVelocity({0, 0});
        m_rigidbody->SetGravityScale(kJumpItemGravity);
        m_rigidbody->AddForce({0, kJumpItemImpulse}, engine::Rigidbody2D::ForceMode::Impulse);
    }
    if (runHooks) runHooks->PlaySoundEffect(kSoundBoost);
    WindFieldBonuses();
}

engine::Routine CharacterObject::JumpItemEffectOn() {
    jumpItemOn = true;
    SetDashSkillBox(*this, false);
    if (!dashOn) PlayState("JumpItem");
    // One jump used, so the character keeps its later jumps.
    currentJumpCount = 1;
    ShowJumpItemBox(*this, true);
    invincibleOn = true;
    co_await engine::WaitForSeconds(kJumpItemWindow);
    // A dash under way keeps its clip and its invincibility; only without one does this routine
    // end both. The boxes are switched back in either case.
    if (!dashOn) {
        PlayState("Jump");
        invincibleOn = false;
    }
    jumpItemOn = false;
    ShowJumpItemBox(*this, false);
    SetDashSkillBox(*this, true);
    // An empty handle tells GetJumpItem that no effect is running and there is nothing to stop.
    JumpItemEffectCoroutine = {};
}

void CharacterObject::StartInfiniteWindField() {
    if (life <= engine::Decimal(0) || gameEnd) return;
    AllAttackOff();
    // The dash item's skill is ended before the flags below are set, so whatever EndSkill resets
    // cannot undo them.
    if (windFieldOn && dashSkillObject) dashSkillObject->EndSkill();
    nowAction = NOWACTION::NONE;
    skillOn = true;
    infiniteWindFieldOn = true;
    // Both invincibility routines are stopped so that neither carries on into the wind field and
    // changes the state halfway. The handles are emptied because the routines are gone.
    StopCoroutine(hitInvincibleCoroutine);
    hitInvincibleCoroutine = {};
    StopCoroutine(startInvincibleCoroutine);
    startInvincibleCoroutine = {};
    if (infiniteWindFieldObj) infiniteWindFieldObj->UseSkill();
    if (runHooks) runHooks->PlaySoundEffect(kSoundBoost);
    WindFieldBonuses();
}

void CharacterObject::StartInfiniteWindFieldEnd() {
    if (infiniteWindFieldObj) infiniteWindFieldObj->EndSkill();
}

void CharacterObject::WindFieldBonuses() {
    if (windFieldBuffAtk > 0) {
        // The bonus is renewed, not stacked. A stopped routine no longer takes its share off, so
        // that happens here: with a bonus of 10 on 50, a second item goes from 60 to 50 and back
        // to 60 for the full time. Without the subtraction, 10 would stay for good.
        if (windFieldBuffAtkOn) {
            StopCoroutine(windFieldBuffCoroutine);
            windFieldBuffAtkOn = false;
            buffAtk -= static_cast<float>(windFieldBuffAtk);
        }
        windFieldBuffCoroutine = StartCoroutine(WindFieldAtkBuff());
    }
    // Flat life points, given at each item and independent of the attack bonus above.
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
    // Takes off what was added before the wait. The field is read again here, so it has to hold
    // the same value for the whole duration for buffAtk to come out even.
    buffAtk -= static_cast<float>(windFieldBuffAtk);
}
