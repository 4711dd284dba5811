/*
 * Adds an evade to the combo moveset and splits its damage between melee boxes and shots. The
 * guard input starts the evade, which borrows the guard's cooldown fields, and runs as a coroutine
 * that ends through EvadeEnd whether it times out or is cut short. While evadeOn is set, attack,
 * jump and skill inputs are refused, but an attack started by other means ends the evade first.
 */
#include "character/PlayerZero4.h"

#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "character/SchemeStageSpeeds.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameManager.h"


using MoveType = StageRoot::MOVETYPE;

namespace {

constexpr float kEvadeSeconds = 0.23f;
constexpr float kEvadeCooltime = 2.3f;

}  // namespace

void PlayerZero4::Init() {
    CharacterObject::Init();
    guardCooltime = kEvadeCooltime;
    // At equal attack values, a swing and its shot together make up one full attack: 70 and 30 out
    // of 100.
    meleeAttackCoefficient = 0.7f;
    rangedAttackCoefficient = 0.3f;
    if (StageRoot* stage = Stage()) {
        schemespeeds::Evading(*stage, -20);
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
        // An upper attack gives way to the new attack at once; a ground swing, or in mode 1 an air
        // attack, stores the tap.
        if (nowAction == NOWACTION::UPPER) Attack();
        else if (nowAction == NOWACTION::ATTACK || (controlMode == 1 && nowAction == NOWACTION::JUMPDASH)) preInput = INPUT::ATTACK;
        return;
    }
    if (actionOn && !cancelInputOn) return;
    // Of the landing's down state, only the rest phase can be broken by an attack.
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
    // Strict, so at exactly the cooltime it still refuses. A refusal leaves the attacks and the
    // timer untouched.
    if (!(Now() - lastGuardTime > guardCooltime)) return;
    AllAttackOff();
    PlayState("Idle");
    // Placed before the coroutine shows it, so the decoy appears where the character stood.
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
    // Emptied before the end, so that no later StopEvade tries to stop a finished coroutine.
    evadeCoroutine = {};
    EvadeEnd();
}

// Undoes every flag and stop the coroutine set. frontIgnore has to be cleared before the sensor
// checks again for an enemy that came close meanwhile. The decoy is left showing.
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
    // Lets callers use it at any time; without a running evade it changes nothing.
    if (!evadeOn) return;
    if (!evadeCoroutine.IsNone()) StopCoroutine(evadeCoroutine);
    evadeCoroutine = {};
    EvadeEnd();
}

// ---------------------------------------------------------------------------------------------
// Attacks

void PlayerZero4::Attack() {
    if (opening || dashOn || RunIsStopped() || fallInputDelayOn || nowAction == NOWACTION::ATTACK) return;
    // Comes after the refusals, so an attack that cannot start does not cost the character its
    // evade.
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
    GroundCombo();
}

void PlayerZero4::Jump() { JumpOrUpperAttack(); }

void PlayerZero4::AttackOn(int index) {
    // Only the width beyond 3 lengthens the box: 3 gives 2.4, and 4 gives 3.4.
    const float aura = SwordAuraWidth(index) - 3;
    const float critical = CheckCritical() ? 1.5f : 1.0f;
    ArmMeleeBox(index, meleeAttackCoefficient * static_cast<float>(GetFinalAtk()) * critical, {2.4f + aura, 2});
}

void PlayerZero4::RangedAttack() { Shoot({0.55f, 1, 0}, rangedAttackCoefficient * static_cast<float>(atk), {7, 0}, 10, 1); }
