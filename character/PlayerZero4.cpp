#include "character/PlayerZero4.h"

#include "buffs/BuffData.h"
#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameManager.h"

#include <string>

using MoveType = StageRoot::MOVETYPE;
using Effect = BuffData::EFFECT;

namespace {

constexpr float kEvadeSeconds = 0.23f;
constexpr float kEvadeCooltime = 2.3f;
constexpr float kAutoShotShare = 1.65f;
constexpr float kBossPushAttackX = 1.8f;
constexpr float kBossPushJumpX = 1.7f;
// The jump-front attack readied "now" by the first-jump fix is ready, float rounding aside.
constexpr float kCooltimeSlack = 1e-4f;

int E(Effect effect) { return static_cast<int>(effect); }

}  // namespace

void PlayerZero4::Init() {
    CharacterObject::Init();
    guardCooltime = kEvadeCooltime;
    meleeAttackCoefficient = 0.7f;
    rangedAttackCoefficient = 0.3f;
    if (StageRoot* stage = Stage()) {
        stage->SetAttackMoveSpeed(5);
        stage->SetAttack1MoveSpeed(5);
        stage->SetAttack2MoveSpeed(5);
        stage->SetAttack3MoveSpeed(5);
        stage->SetJumpFrontAttackMoveSpeed(8);
        stage->SetBackstepMoveSpeed(-20);
        // Left behind, it scrolls away with the stage.
        if (decoy) decoy->transform().SetParent(&stage->transform(), true);
    }
}

// ---------------------------------------------------------------------------------------------
// Keys and taps

void PlayerZero4::CheckInput() {
    const bool z = Pressed(Key::Z);
    const bool x = Pressed(Key::X);
    if (controlMode == 1) {
        if (z) InputAttack();
        if (x) InputGuard();
    }
    if (Pressed(Key::C)) InputJump();
    if (Pressed(Key::V) && GameManager::instance) GameManager::instance->Skill();
}

void PlayerZero4::InputAttack() {
    CloseLeftWindows();
    if (evadeOn) return;
    if (preInputOn) {
        if (nowAction == NOWACTION::UPPER) Attack();
        else if (nowAction == NOWACTION::ATTACK || (controlMode == 1 && nowAction == NOWACTION::JUMPDASH)) preInput = INPUT::ATTACK;
        return;
    }
    if (actionOn && !cancelInputOn) return;
    if (OneOf(nowAction, {NOWACTION::NONE, NOWACTION::FALL, NOWACTION::UPPER, NOWACTION::JUMPDASH}) ||
        (nowAction == NOWACTION::DOWN && rest))
        Attack();
}

void PlayerZero4::InputJump() {
    CloseLeftWindows();
    if (evadeOn) return;
    BufferedJump(true);
}

void PlayerZero4::InputGuard() {
    CloseLeftWindows();
    Evade();
}

void PlayerZero4::ActiveSkill() {
    if (evadeOn) return;
    CharacterObject::ActiveSkill();
}

void PlayerZero4::SetNormalState() { NormalState(!skillOn, !frontIgnore, false); }

// ---------------------------------------------------------------------------------------------
// Evade

void PlayerZero4::Evade() {
    if (!(Now() - lastGuardTime > guardCooltime)) return;
    AllAttackOff();
    PlayState("Idle");
    if (decoy) decoy->transform().SetPosition(transform().position());
    lastGuardTime = Now();
    StopEvade();
    evadeCoroutine = StartCoroutine(EvadeCoroutine());
}

engine::Routine PlayerZero4::EvadeCoroutine() {
    if (decoy) decoy->SetActive(true);
    frontIgnore = evadeOn = invincibleOn = true;
    if (runHooks) {
        runHooks->MapEnemyStop(true);
        runHooks->SetBlackOut(true);
    }
    SetMove(MoveType::BACKSTEP);
    if (runHooks) runHooks->CharacterFrontEmpty(true);
    co_await engine::WaitForSeconds(kEvadeSeconds);
    evadeCoroutine = {};
    EvadeEnd();
}

void PlayerZero4::EvadeEnd() {
    frontIgnore = evadeOn = invincibleOn = false;
    if (runHooks) {
        runHooks->MapEnemyStop(false);
        runHooks->SetBlackOut(false);
    }
    SetMove(MoveType::RUN);
    if (frontSensor) frontSensor->CheckFrontBlocked();
}

void PlayerZero4::StopEvade() {
    if (!evadeOn) return;
    if (!evadeCoroutine.IsNone()) StopCoroutine(evadeCoroutine);
    evadeCoroutine = {};
    EvadeEnd();
}

// ---------------------------------------------------------------------------------------------
// Attacks

void PlayerZero4::Attack() {
    if (opening || dashOn || RunIsStopped() || fallInputDelayOn || nowAction == NOWACTION::ATTACK) return;
    StopEvade();
    if (!isGrounded) {
        if (currentJumpCount == 0) {
            currentJumpCount = 1;
            JumpFrontAttackLastTime = Now() - JumpFrontAttackCooltime;
        }
        JumpFrontAttack();
        return;
    }
    isGuard = false;
    GroundAttack();
}

void PlayerZero4::GroundAttack() {
    const int step = attackCount;
    if (step < 1 || static_cast<size_t>(step) > atkEffectList.size() || !atkEffectList[static_cast<size_t>(step - 1)]) return;
    attackOn = isAttack = true;
    lastAttackType = 1;
    const bool front = FrontFree();
    if (bossOn && front && transform().localPosition().x < kBossPushAttackX && m_rigidbody) m_rigidbody->AddForce({350, 0});
    if (front) {
        const MoveType byStep[] = {MoveType::ATTACK1, MoveType::ATTACK2, MoveType::ATTACK3};
        SetMove(step <= 3 ? byStep[step - 1] : MoveType::ATTACK3);
    }
    if (step == 1) LeaveRest();
    const std::string state = "Attack" + std::to_string(step);
    ActiveBuff(E(Effect::MULTI1), state);
    ActiveBuff(E(Effect::MULTI2));
    nowAction = NOWACTION::ATTACK;
    if (m_Anim) m_Anim->Play(state, -1, 0);
    RangedAttack();
    if (step == 3) {
        ActiveBuff(E(Effect::THROWSWORDF));
        ActiveBuff(E(Effect::THROWSWORDI));
        ActiveBuff(E(Effect::THROWSWORDL));
    }
    attackCount = attackCount >= maxAttack ? 1 : attackCount + 1;
    lastAttack = Now();
}

void PlayerZero4::JumpFrontAttack() {
    if (currentJumpCount <= 0 || currentJumpFrontAttackCount >= jumpFrontAttackCount ||
        Now() - JumpFrontAttackLastTime + kCooltimeSlack < JumpFrontAttackCooltime)
        return;
    EndUpperAttack();
    nowAction = NOWACTION::JUMPDASH;
    JumpFrontAttackLastTime = Now();
    ActiveBuff(E(Effect::MULTI1), std::string("JumpFrontAttack"));
    ActiveBuff(E(Effect::MULTI3));
    if (m_Anim) m_Anim->Play("JumpFrontAttack", -1, 0);
    if (bossOn && transform().localPosition().x < kBossPushJumpX && m_rigidbody) m_rigidbody->AddForce({300, 0});
    ActiveBuff(E(Effect::JUMPATTACKSUB));
    ++currentJumpFrontAttackCount;
    SetMove(MoveType::JUMPFRONTATTACK);
    RangedAttack();
}

void PlayerZero4::Jump() {
    bool fromFall = false;
    if (!StartJump(false, &fromFall)) return;
    attackCount = 1;
    if (!fromFall && !dashOn && lastAttackType != 2) {
        StopEvade();
        UpperAttackJump();
        return;
    }
    EndUpperAttack();
    if (!dashOn) PlayState("Jump");
}

void PlayerZero4::AttackOn(int index) {
    const float aura = SwordAuraWidth(index) - 3;
    const float critical = CheckCritical() ? 1.5f : 1.0f;
    ArmMeleeBox(index, meleeAttackCoefficient * static_cast<float>(GetFinalAtk()) * critical, {2.4f + aura, 2});
}

void PlayerZero4::RangedAttack() { Shoot({0.55f, 1, 0}, rangedAttackCoefficient * static_cast<float>(atk), {7, 0}, 10, 1); }

void PlayerZero4::OwnStep() {
    if (controlMode != 2) return;
    const float interval = AttackInterval();
    if (meleeAtkOn) {
        if (Now() - lastAutoAttack >= interval) {
            lastAutoAttack = Now();
            InputAttack();
        }
    } else if (rangeAtkOn && Now() - lastAutoShot >= kAutoShotShare * interval) {
        lastAutoShot = Now();
        RangedAttack();
    }
}
