/*
 * Runs a character's ground combo, air attacks and dash. CheckInput drives the combo: attackCount
 * is the step to play next, and attackStack goes one above it when a press comes before the
 * interval is over. The jump key leads to a jump, an upper attack or a down attack, depending on
 * the jump count, the rise and lastAttackType, where 1 is a swing, 2 the upper and 3 the down
 * attack. A landing outside a dash clears that kind and makes the next swing ready at once.
 */
#include "character/PlayerZero.h"

#include "buffs/BuffData.h"
#include "character/CharacterRunHooks.h"
#include "character/DashObj.h"
#include "character/FrontSensor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameManager.h"
#include "run/StageRoot.h"

#include <string>

using Key = MovesetKeys::Key;
using MoveType = StageRoot::MOVETYPE;
using Effect = BuffData::EFFECT;

namespace {

constexpr float kUpperRiseLimit = 1.8f;
constexpr float kUpperLiftHeight = 0.6f;
constexpr float kUpperLift = 1.5f;
constexpr float kSlowRise = 6;
constexpr float kChainedDashDelay = 0.5f;

}  // namespace

float PlayerZero::AttackInterval() const {
    // Bonuses are percentages: attackDelay 0.5, atkSpdUp 10, furyAtkSpd 2 and furyLevel 5 give
    // 0.4.
    return attackDelay * (1 - (atkSpdUp + static_cast<float>(furyAtkSpd * furyLevel)) / 100);
}

void PlayerZero::DebugMaxAttack() { engine::Log::Info("attackCount {} attackStack {}", attackCount, attackStack); }

// ---------------------------------------------------------------------------------------------
// Keys and the combo's pace

void PlayerZero::CheckInput() {
    CloseLeftWindows();
    GroundCheckUpdate();
    if (keys.Pressed(Key::Z)) {
        // A press during a swing stacks the next step.
        if (isGrounded && nowAction == NOWACTION::ATTACK) Attack();
        else InputAttack();
    }
    if (keys.Pressed(Key::C)) InputJump();
    if (keys.Pressed(Key::V) && GameManager::instance) GameManager::instance->Skill();
    if (isGrounded && nowAction == NOWACTION::ATTACK) {
        if (CheckAttackStack()) Attack();
        else if (Now() - lastAttack > AttackInterval() && preInput == INPUT::NONE) ResetCombo();
    } else if (nowAction == NOWACTION::NONE && run && !rest && (attackCount != 1 || attackStack != 1)) {
        ResetCombo();
    }
}

void PlayerZero::ResetCombo() {
    attackCount = attackStack = 1;
    // An upper attack still rising is left to run; this ends it only when the character is
    // falling.
    if (nowAction == NOWACTION::UPPER && m_rigidbody && m_rigidbody->velocity().y < 0) JumpUpperAttackOff();
    if (nowAction == NOWACTION::ATTACK) nowAction = NOWACTION::NONE;
    SetNormalState();
}

void PlayerZero::Attack() {
    if (opening || dashOn || (runHooks && runHooks->RunStopped()) || fallInputDelayOn) return;
    const float interval = AttackInterval();
    // Out of a slowing upper attack the next swing comes at once.
    if (lastAttackType == 2 && m_rigidbody && m_rigidbody->velocity().y < kSlowRise) lastAttack = Now() - interval - 1;
    if (!isGrounded) {
        // Air attacks and jumps share currentJumpCount: with a limit of 2, one jump leaves one air
        // attack.
        if (currentJumpCount >= jumpFrontAttackCount) return;
        PlayState("JumpFrontAttack");
        nowAction = NOWACTION::JUMPDASH;
        ++currentJumpCount;
        if (m_rigidbody) {
            m_rigidbody->SetGravityScale(0);
            m_rigidbody->SetVelocity({0, 0});
        }
        if (StageRoot* stage = Stage()) stage->SetMoveMode(MoveType::ATTACK);
        return;
    }
    if (!(Now() - lastAttack > interval)) {
        // The press is kept instead of lost: after the first swing attackCount is 2, so an early
        // press sets the stack to 3.
        attackStack = attackCount + 1;
        return;
    }
    lastAttack = Now();
    isAttack = true;
    lastAttackType = 1;
    nowAction = NOWACTION::ATTACK;
    const std::string state = "Attack" + std::to_string(attackCount);
    if (m_Anim) m_Anim->Play(state, -1, 0);
    // The stage gets the step's move mode only when the sensor lists no enemy; a missing sensor
    // counts as clear.
    const bool front = !frontSensor || frontSensor->CollideEnemyList.empty();
    if (front) {
        const MoveType byStep[] = {MoveType::ATTACK1, MoveType::ATTACK2, MoveType::ATTACK3};
        // Clamped to the three modes: step 4 or higher uses ATTACK3, 0 uses ATTACK1.
        if (StageRoot* stage = Stage()) stage->SetMoveMode(byStep[std::min(std::max(attackCount, 1), 3) - 1]);
    }
    ActiveBuff(Effect::MULTI1, state);
    ActiveBuff(Effect::MULTI2);
    ActiveBuff(Effect::MULTI3);
    if (attackCount >= maxAttack) {
        attackCount = attackStack = 1;
    } else {
        ++attackCount;
        attackStack = attackCount;
    }
}

// ---------------------------------------------------------------------------------------------
// Jumps

void PlayerZero::prefromJump() {
    if (jumpAttackCount > 0 || (currentJumpCount >= 1 && jumpFrontAttackOn)) return;
    const bool airStart = !isGrounded && currentJumpCount == 0;
    // Being airborne without a jump counts as the first one, so before is 1 and the key takes the
    // down attack branch.
    if (airStart) currentJumpCount = 1;
    const int before = currentJumpCount;
    // Speed and rise are read first, because the code below zeroes the velocity and may move
    // jumpStartPosition.
    const bool rising = m_rigidbody && m_rigidbody->velocity().y > 0;
    const float rise = transform().position().y - jumpStartPosition.y;
    if ((!airStart || dashOn) && m_rigidbody) {
        m_rigidbody->SetVelocity({0, 0});
        // Later jumps get three quarters of the force: 12 becomes 9.
        m_rigidbody->AddForce({0, jumpForce * (before > 0 ? 0.75f : 1.0f)}, engine::Rigidbody2D::ForceMode::Impulse);
    }
    attackCount = attackStack = 1;
    isGuard = false;
    OnceJumpRayCheck = true;
    isGrounded = false;
    ++currentJumpCount;
    if (before == 0) jumpStartPosition = transform().position();

    // Without a dash, a press on the ground normally gives a plain jump. A second one while still
    // rising, say 1.2 up, becomes the upper attack; from 1.8 up, or when falling, it is another
    // plain jump. In the air after an upper attack, the press asks for the down attack.
    bool downAttack = false;
    if (dashOn) {
        downAttack = before > 0;
    } else if (airStart) {
        downAttack = true;
    } else if (lastAttackType != 2) {
        if (rising && rise < kUpperRiseLimit) {
            lastAttackType = 2;
            nowAction = NOWACTION::UPPER;
            PlayState("JumpUpperAttack");
            if (StageRoot* stage = Stage()) stage->SetMoveMode(MoveType::UPPERATTACK);
            StartCoroutine(UpperLift(jumpStartPosition.y));
            return;
        }
    } else if (before == 0) {
        PlayState("JumpStart");
        return;
    } else {
        downAttack = true;
    }
    if (downAttack) {
        DownAttack();
        return;
    }
    if (!dashOn) PlayState("Jump");
}

// Waits until the character is more than 0.6 above fromY, then adds the lift. If the upper attack
// ends first, the lift is dropped.
engine::Routine PlayerZero::UpperLift(float fromY) {
    while (nowAction == NOWACTION::UPPER && transform().position().y - fromY <= kUpperLiftHeight) co_await engine::NextFrame();
    if (nowAction == NOWACTION::UPPER && m_rigidbody) m_rigidbody->AddForce({0, kUpperLift}, engine::Rigidbody2D::ForceMode::Impulse);
}

void PlayerZero::DownAttack() {
    if (opening || dashOn || (runHooks && runHooks->RunStopped()) || CheckNearGround(nearGround) || lastAttackType == 3 ||
        jumpAttackCount > 0)
        return;
    if (m_rigidbody) {
        m_rigidbody->SetVelocity({0, 0});
        m_rigidbody->SetGravityScale(0);
    }
    // Ending the upper attack clears the action, so DOWN comes after it.
    JumpUpperAttackOff();
    // Repeated after JumpUpperAttackOff so that gravity is off whatever that call leaves behind.
    if (m_rigidbody) m_rigidbody->SetGravityScale(0);
    nowAction = NOWACTION::DOWN;
    PlayState("JumpAttack");
    jumpAttackCount = 1;
    lastAttackType = 3;
    // Uses up the air attacks, as Attack refuses at this count.
    currentJumpCount = jumpFrontAttackCount;
    if (StageRoot* stage = Stage()) stage->SetMoveMode(MoveType::DOWNATTACK);
}

void PlayerZero::LandingEvent() {
    if (dashOn) return;
    JumpUpperAttackOff();
    JumpAttackOff();
    PlayState("Landing");
    // The down attack's action is gone with the upper attack's end; its kind tells it.
    if (lastAttackType == 3) {
        nowAction = NOWACTION::NONE;
        crashAttackCoroutine = StartCoroutine(CrashAttackOn(0.1f));
        StopRestCoroutine();
        restCoroutine = StartCoroutine(Rest(0.3f));
    }
    lastAttackType = 0;
    // Backdates the last swing past the interval: at time 10 with interval 0.4 it becomes 8.6, so
    // the next Attack passes its check.
    lastAttack = Now() - AttackInterval() - 1;
}

// ---------------------------------------------------------------------------------------------
// Dash

bool PlayerZero::DashStart(int count) {
    // With dashDelay 1, a dash of count 2 or more waits 1.5. While a dash is on, the wait isn't
    // checked.
    const float wait = dashDelay + (count > 1 ? kChainedDashDelay : 0);
    if (!dashOn && !(Now() - lastDash > wait)) return false;
    return CharacterObject::DashStart(count);
}

void PlayerZero::DashStop() {
    CharacterObject::DashStop();
    PlayState(bossOn ? "Idle" : "Run");
}
