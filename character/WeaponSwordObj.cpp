/*
 * Turns button presses into ground combo steps, jumps with attacks and a timed guard. The click
 * methods decide from the character's state whether a press acts now, is stored or is dropped;
 * Attack and Jump then start the clip, sounds and buffs, while AttackOn, JumpUpperAtkOn and
 * JumpFrontAtkOn arm the hit boxes separately. Derived swords change the flow through Style,
 * StepFired, StepDone and NextStep. Bullets leave addRangeAtkList in TakeBullet and come back in
 * ReturnBullet, so the list holds the idle ones. Init has to run first, as it sets the combo
 * limits and hands the style's timings to the character.
 */
#include "character/WeaponSwordObj.h"

#include "buffs/AddRangeAtkObj.h"
#include "buffs/BuffData.h"
#include "character/AttackSensor.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "client/PrefabManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameManager.h"
#include "run/StageRoot.h"

#include <string>

using Action = CharacterObject::NOWACTION;
using Effect = BuffData::EFFECT;
using MoveType = StageRoot::MOVETYPE;

namespace {

constexpr int kSoundJump = 18;
constexpr int kSoundDoubleJump = 28;
constexpr float kBulletScale = 0.7f;
const engine::Vector3 kBulletOffset{0.55f, 1, 0};

int M(MoveType type) { return static_cast<int>(type); }

}  // namespace

const WeaponSwordObj::Variant& WeaponSwordObj::Style() const {
    // The values follow the field order of Variant, so a field added there needs its place in each
    // style's table too.
    static const Variant basic{
        {0.22f, 0.22f, 0.33f}, 0.42f, 7.5f, 1.2f, {15, 16, 17}, {0.22f, 0.22f, 0.33f},
        {M(MoveType::ATTACK1), M(MoveType::ATTACK2), M(MoveType::ATTACK3)}, 270, 3.5f,
        true, true, false, true, -1, 19, false, false};
    return basic;
}

void WeaponSwordObj::Init() {
    WeaponObj::Init();
    rangedAttackCoefficient = 0.3f;
    jumpAttackCoefficient = 1;
    upperAttackCoefficient = 1.2f;
    meleeAttackCoefficient = 1;
    dashCoefficient = 2;
    attackCount = 1;
    maxAttack = 3;
    guardCooltime = 1.1f;
    lastGuardTime = 0;
    lastAttackTime = 0;
    attackContinuousTime = 0.6f;
    addRangeAtkList.clear();
    // Style is virtual, so a derived sword gets its own clip lengths, sensor reach and hit speed
    // from this shared Init.
    const Variant& style = Style();
    for (int step = 1; step <= 3; ++step) characterObject->SetAttackSpeed(step, style.clipSeconds[static_cast<size_t>(step - 1)]);
    characterObject->SetJumpAttackSpeed(style.jumpAttackSeconds);
    if (characterObject->meleeAttackSensor) characterObject->meleeAttackSensor->SetRange(style.meleeReach);
    for (AttackEffectObject* box : atkEffectList) {
        if (box) box->SetSlashAnimatorSpeed(style.hitSpeed);
    }
}

void WeaponSwordObj::AttackClick() {
    CharacterObject& c = *characterObject;
    if (c.parryingSuccess || c.attackDisable || c.jumpItemOn) return;
    if (c.actionOn || c.preInputOn) {
        // Attack refuses while nowAction is ATTACK, so in this window a press during a combo step
        // is kept in preInput instead of being lost.
        if (c.preInputOn) {
            if (OneOf(c.nowAction, {Action::NONE, Action::UPPER})) Attack();
            else if (OneOf(c.nowAction, {Action::ATTACK, Action::JUMPDASH})) c.preInput = CharacterObject::INPUT::ATTACK;
            return;
        }
        // Outside that window a running action swallows the press unless it may be cancelled.
        if (!c.cancelInputOn) return;
    }
    if (OneOf(c.nowAction, {Action::NONE, Action::FALL, Action::UPPER, Action::JUMPDASH}) ||
        (c.nowAction == Action::DOWN && c.rest))
        Attack();
}

void WeaponSwordObj::JumpClick() {
    CharacterObject& c = *characterObject;
    if (c.parryingSuccess || !c.control || c.opening || c.change || c.jumpDisable || c.jumpItemOn || RunStopped()) return;
    // The guard drops even when the checks below refuse the jump.
    c.isGuard = false;
    const bool fromNone = Style().jumpFromNoneInPreInput;
    if (c.preInputOn) {
        if ((fromNone && c.nowAction == Action::NONE) || OneOf(c.nowAction, {Action::ATTACK, Action::UPPER, Action::JUMPDASH})) Jump();
        return;
    }
    // With an action running that may not be cancelled, FALL and UPPER no longer allow a jump, and
    // NONE does so only if the style says so.
    if (!c.actionOn || c.cancelInputOn) {
        if (OneOf(c.nowAction, {Action::NONE, Action::FALL, Action::ATTACK, Action::UPPER, Action::JUMPDASH})) Jump();
    } else if ((fromNone && c.nowAction == Action::NONE) || OneOf(c.nowAction, {Action::ATTACK, Action::JUMPDASH})) {
        Jump();
    }
}

void WeaponSwordObj::GuardClick() {
    const CharacterObject& c = *characterObject;
    if (c.opening || c.parryingSuccess || c.dashOn || RunStopped()) return;
    Guard();
}

void WeaponSwordObj::Guard() {
    // Only a guard that really starts sets lastGuardTime, so refused presses do not lengthen the
    // wait: after a guard at 10.0 the next needs a time past 11.1.
    if (Now() - lastGuardTime <= guardCooltime) return;
    AllAttackOff();
    if (characterObject->m_Anim) characterObject->m_Anim->Play("Guard");
    characterObject->isGuard = true;
    lastGuardTime = Now();
}

void WeaponSwordObj::Attack() {
    CharacterObject& c = *characterObject;
    if (c.opening || c.change || c.dashOn || RunStopped() || c.fallInputDelayOn || c.nowAction == Action::ATTACK) return;
    if (!c.isGrounded) {
        // A tap in the air swings nothing. If no jump was made yet, it counts the first one as
        // used, so the next Jump gets the weaker push.
        if (c.currentJumpCount == 0) c.currentJumpCount = 1;
        c.isGuard = false;
        return;
    }
    c.attackOn = true;
    c.isAttack = true;
    c.isGuard = false;
    // The combo goes on only within attackContinuousTime, 0.6 s by Init: after step 1 at 5.0, a
    // tap at 5.5 plays step 2, but one at 5.7 plays step 1 again.
    if (Now() - lastAttackTime > attackContinuousTime) attackCount = 1;
    if (attackCount < 1 || attackCount > static_cast<int>(atkEffectList.size()) || !atkEffectList[static_cast<size_t>(attackCount - 1)])
        return;
    lastAttackType = 1;
    const int step = attackCount;
    const Variant& style = Style();
    // Clamped to the last entry, as the style arrays hold three steps while atkEffectList may hold
    // more boxes.
    const size_t at = static_cast<size_t>(std::min(step, 3) - 1);

    Sound(style.stepSounds[at]);
    if (c.runHooks) c.runHooks->SetAutoAttackDelay(style.autoAttackDelays[at]);

    // A step advances only with nothing in front: with moveOn the body itself is pushed while it
    // is within its limit, otherwise the stage scrolls by the step's move type. With something in
    // front both are skipped.
    const bool frontEmpty = FrontEmpty();
    if (frontEmpty) {
        if (c.moveOn) {
            const float x = c.transform().localPosition().x;
            if (c.moveFrontOn && x < c.moveFrontMaxX) {
                c.StopBasicPositionCoroutine();
                if (c.m_rigidbody) c.m_rigidbody->AddForce({style.selfMoveForce, 0});
            } else if (!c.moveFrontOn && x < 0) {
                if (c.m_rigidbody) c.m_rigidbody->AddForce({200, 0});
            }
        } else {
            SetMoveMode(step >= 1 && step <= 3 ? style.stepMoveTypes[at] : M(MoveType::RUN));
        }
    }

    if (step == 1) LeaveRest(frontEmpty);

    c.ActiveBuff(E(Effect::MULTI1), "Attack" + std::to_string(step));
    c.ActiveBuff(E(Effect::MULTI2));
    c.nowAction = Action::ATTACK;
    if (c.m_Anim) c.m_Anim->Play("Attack" + std::to_string(step));
    ReportComboStep(step);
    StepFired(step);

    // Counts swings across combos, since the timeout above resets only attackCount. The old value
    // is compared, so the 3rd, 6th and 9th swings throw a sword, and the 9th starts the count
    // over.
    const int counted = attackCount2;
    attackCount2 = counted + 1;
    if (counted == 2) {
        c.ActiveBuff(E(Effect::THROWSWORDF));
    } else if (counted == 5) {
        c.ActiveBuff(E(Effect::THROWSWORDI));
    } else if (counted == 8) {
        c.ActiveBuff(E(Effect::THROWSWORDL));
        attackCount2 = 0;
    }
    StepDone(step);

    attackCount = NextStep(step);
    lastAttackTime = Now();
}

void WeaponSwordObj::StepFired(int step) {
    if (step == 3) BulletOn();
}

void WeaponSwordObj::Jump() {
    CharacterObject& c = *characterObject;
    // Read before the velocity is zeroed below, because both the reserved jump and the fall check
    // need the real value.
    const float vy = c.m_rigidbody ? c.m_rigidbody->velocity().y : 0;
    if (!OneOf(c.nowAction, {Action::NONE, Action::FALL, Action::ATTACK, Action::UPPER, Action::JUMPDASH})) {
        // Falling within 0.5 of the ground, a press that cannot act yet is remembered in
        // reserveJump; otherwise it is dropped.
        if (vy < 0 && c.CheckNearGround(0.5f)) c.reserveJump = true;
        return;
    }
    // With JumpCount 2 and buffJumpCount 1, a press at count 3 is refused. A front attack after
    // the second jump, or a jumpAttackCount above 0, ends the jumping earlier.
    if (c.jumpLimit && ((c.currentJumpCount > 1 && c.jumpFrontAttackOn) || c.jumpAttackCount > 0 ||
                        c.currentJumpCount >= c.JumpCount + c.buffJumpCount))
        return;

    c.attackOn = true;
    c.StopBasicPositionCoroutine();
    bool startedInAir = false;
    // Falling without having jumped counts as the first jump, so this press becomes an air jump
    // and brings the count to 2.
    if (!c.isGrounded && c.currentJumpCount == 0 && vy < 0) {
        c.currentJumpCount = 1;
        startedInAir = true;
    }
    c.isGuard = false;
    const int j = c.currentJumpCount;
    c.currentJumpCount = j + 1;

    AgilityInvincibility();

    if (c.m_rigidbody) {
        // Clearing the old speed gives the impulse the same effect whether the character was
        // rising or falling. With a jumpForce of 20 the first jump gets 20 and later ones 15.
        c.m_rigidbody->SetVelocity({0, 0});
        if (c.jumpable) c.m_rigidbody->AddForce({0, c.jumpForce * (j > 0 ? 0.75f : 1.0f)}, engine::Rigidbody2D::ForceMode::Impulse);
    }
    c.isGrounded = false;
    c.InactiveEquipmentBuff(E(Effect::ONGROUNDGUARDUP));

    const Variant& style = Style();
    if (style.jumpSwitchesBoxesOff) {
        for (AttackEffectObject* box : atkEffectList) Deactivate(box);
        JumpUpperAtkOff();
        JumpAtk1Off();
        JumpAtk2Off();
    }
    // c.attackCount belongs to the character. The weapon's own attackCount is reset next, so the
    // ground combo starts over after a jump.
    const bool comboAirJump = style.airJumpByComboCount && c.attackCount != 1;
    attackCount = 1;

    // Both jump attacks leave lastAttackType at 2, so a jump that directly follows one comes here.
    // During a dash this branch leaves out the attack and keeps the current action.
    if (c.dashOn || startedInAir || c.lastAttackType == 2 || comboAirJump) {
        Sound(kSoundDoubleJump);
        if (c.doubleJumpEffectAni) {
            engine::GameObject* effect = c.doubleJumpEffectAni->gameObject();
            effect->transform().SetPosition(c.transform().position() + engine::Vector3{0.1f, 0, 0});
            if (style.restartDoubleJumpEffect) {
                // Switching the object off and on and playing from time 0 restarts the effect even
                // if the last one is still running.
                effect->SetActive(false);
                effect->SetActive(true);
                c.doubleJumpEffectAni->Play("fx_double_jump", -1, 0);
            } else {
                effect->SetActive(true);
            }
        }
        if (style.airJumpSound >= 0) Sound(style.airJumpSound);
        JumpUpperAtkOff();
        if (!c.dashOn) {
            c.ActiveMeteor();
            Sound(style.airAttackSound);
            c.lastAttackType = 2;
            c.nowAction = Action::UPPER;
            c.ActiveBuff(E(Effect::MULTI3));
            if (style.airJumpDodgeUp) c.ActiveEquipmentBuff(E(Effect::DODGEUPJUMPATK), std::string("JumpAttack"));
            if (c.m_Anim) c.m_Anim->Play("JumpFrontAttack");
            if (style.airJumpBullet) BulletOn();
        }
        c.ActiveEquipmentBuff(E(Effect::DODGEUPJUMPATK), std::string("DoubleJump"));
        return;
    }

    WeaponObj::Jump();
    Sound(kSoundJump);
    c.lastAttackType = 2;
    c.nowAction = Action::UPPER;
    c.ActiveBuff(E(Effect::MULTI1), "JumpUpperAttack");
    if (c.m_Anim) c.m_Anim->Play("JumpUpperAttack");
    // Just one of the two jumps reports "JumpAttack": the first one here, or the air jump above
    // when airJumpDodgeUp is set.
    if (!style.airJumpDodgeUp) c.ActiveEquipmentBuff(E(Effect::DODGEUPJUMPATK), std::string("JumpAttack"));
    c.ActiveBuff(E(Effect::UPPERSUB));
    c.ActiveBuff(E(Effect::JUMPATTACKSUB));
    SetMoveMode(static_cast<int>(MoveType::UPPERATTACK));
}

void WeaponSwordObj::ArmCombo(int index, float coefficient, float reach, float height, bool activateFirst) {
    if (index < 0 || index >= static_cast<int>(atkEffectList.size())) return;
    // Each point of n adds half a unit of reach: an n of 2 with a reach of 4 gives 5. The
    // coefficient is passed on as a percentage, 1.2 as 120.
    const int n = characterObject->ActiveSwordAura(index);
    ArmBox(atkEffectList[static_cast<size_t>(index)], AttackEffectPos(index),
           static_cast<float>(characterObject->GetCharacterAtk(coefficient * 100)),
           {0.5f * static_cast<float>(n) + reach, height}, 0.5f * characterObject->atkSpeed, activateFirst);
}

void WeaponSwordObj::AttackOn(int index) { ArmCombo(index, meleeAttackCoefficient, 4, 3.2f, false); }

void WeaponSwordObj::AttackOn() { ArmCombo(0, meleeAttackCoefficient, 4, 3.2f, true); }

void WeaponSwordObj::JumpUpperAtkOn() {
    // Runs before the null check, so gravity is restored even for a weapon with no rising box.
    RestoreGravity();
    AttackEffectObject* box = jumpUpperAtkEffect;
    if (!box) return;
    box->transform().SetLocalPosition({1.8f, 1.2f, 0});
    box->gameObject()->SetActive(true);
    // One call gives both the power factor and the flag, so the damage and the critical mark
    // agree.
    bool critical = false;
    const float factor = CriticalFactor(critical);
    box->Init({1, 0, 0}, factor * static_cast<float>(characterObject->GetCharacterAtk(upperAttackCoefficient * 100)),
              {Style().upperReachX, 3}, characterObject->atkSpeed, 0);
    box->critical = critical;
    box->ActiveEffect();
    characterObject->OutlineOn(true);
}

void WeaponSwordObj::JumpFrontAtkOn() {
    // The rising box is closed first so that it and the front box do not strike together.
    if (Active(jumpUpperAtkEffect)) jumpUpperAtkEffect->Inactive();
    characterObject->jumpFrontAttackOn = true;
    const int n = characterObject->ActiveSwordAura(1);
    if (!jumpFrontAtkEffect) return;
    ArmBox(jumpFrontAtkEffect, {1, 1, 0}, static_cast<float>(characterObject->GetCharacterAtk(jumpAttackCoefficient * 100)),
           {0.5f * static_cast<float>(n) + 4, 3.6f}, 0.5f * characterObject->atkSpeed);
    characterObject->OutlineOn(true);
}

// Reuses the bullet that has been idle longest, else creates one under the weapon's parent. Null
// means the prefab or its AddRangeAtkObj could not be had, and BulletOn then skips the shot.
AddRangeAtkObj* WeaponSwordObj::TakeBullet() {
    AddRangeAtkObj* bullet = nullptr;
    if (!addRangeAtkList.empty()) {
        bullet = addRangeAtkList.front();
        addRangeAtkList.erase(addRangeAtkList.begin());
    } else if (engine::GameObject* created = PrefabManager::Create(bulletPrefab, transform().parent() ? transform().parent()->gameObject() : nullptr)) {
        bullet = created->GetComponent<AddRangeAtkObj>();
        if (bullet) bullet->weaponObj = this;
    }
    return bullet;
}

void WeaponSwordObj::BulletOn() {
    AddRangeAtkObj* bullet = TakeBullet();
    if (!bullet) return;
    bullet->transform().SetParent(transform().parent(), false);
    bullet->transform().SetLocalScale({kBulletScale, kBulletScale, kBulletScale});
    bullet->transform().SetLocalPosition(transform().localPosition() + kBulletOffset);
    bullet->gameObject()->SetActive(true);
    bullet->Init({1, 0, 0}, rangedAttackCoefficient * static_cast<float>(characterObject->GetBasicAttackAtk()), {7, 0}, 10, 0);
    bullet->AnimationOn();
}

// A bullet must come back once per flight: listed twice, it would be handed out for two shots at
// once.
void WeaponSwordObj::ReturnBullet(AddRangeAtkObj* bullet) {
    if (!bullet) return;
    addRangeAtkList.push_back(bullet);
    bullet->gameObject()->SetActive(false);
}
