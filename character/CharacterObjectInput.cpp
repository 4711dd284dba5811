// The character's input and action state machine: taps act, wait in the one-place buffer or
// drop, as the windows opened by the action clips' events decide.
#include "character/CharacterObject.h"

#include "character/AttackEffectObject.h"
#include "character/CharacterRunHooks.h"
#include "character/WeaponObj.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/StageRoot.h"

namespace {

using NOWACTION = CharacterObject::NOWACTION;
using INPUT = CharacterObject::INPUT;

// The actions whose buffer window keeps a tap.
bool InBufferSet(NOWACTION action) {
    return action == NOWACTION::ATTACK || action == NOWACTION::UPPER || action == NOWACTION::JUMPDASH;
}

// The actions a tap may start from.
bool InActSet(NOWACTION action) { return action == NOWACTION::NONE || InBufferSet(action); }

// BUFFER stores the tap in preInput over any tap already there, so the last one wins. DROP leaves
// preInput as it was.
enum class Tap { DROP, BUFFER, ACT };

// The tap table: the first row that applies decides. Only an attack acts out of a rest after a
// down attack.
Tap DecideTap(const CharacterObject& c, bool attack) {
    // A successful parry outranks every window: taps are dropped until the flag is cleared, as
    // ParryingEnd does.
    if (c.parryingSuccess) return Tap::DROP;
    // An open buffer window decides alone, even if cancelInputOn is set too. During ATTACK the tap
    // is kept; during DOWN it is dropped and never reaches the rest row below.
    if (c.preInputOn) return InBufferSet(c.nowAction) ? Tap::BUFFER : Tap::DROP;
    // A running action locks the input until its cancel window opens. With nowAction ATTACK and
    // actionOn set, a tap is dropped while cancelInputOn is false and acts once it is true.
    if (c.actionOn && !c.cancelInputOn) return Tap::DROP;
    if (InActSet(c.nowAction)) return Tap::ACT;
    if (attack && c.nowAction == NOWACTION::DOWN && c.rest) return Tap::ACT;
    return Tap::DROP;
}

// Null without hooks, without a stage root or without the component on it, so ActionOff needs one
// test.
StageRoot* ScrollOf(CharacterRunHooks* hooks) {
    engine::GameObject* root = hooks ? hooks->StageRoot() : nullptr;
    return root ? root->GetComponent<StageRoot>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Taps

void CharacterObject::InputAttack() {
    // Has to come before DecideTap: flags left over from a clip that no longer plays would
    // otherwise buffer or drop this tap.
    CloseLeftWindows();
    switch (DecideTap(*this, true)) {
        case Tap::BUFFER: preInput = INPUT::ATTACK; break;
        case Tap::ACT: Attack(); break;
        case Tap::DROP: break;
    }
}

void CharacterObject::InputJump() {
    CloseLeftWindows();
    switch (DecideTap(*this, false)) {
        case Tap::BUFFER: preInput = INPUT::JUMP; break;
        case Tap::ACT: Jump(); break;
        case Tap::DROP: break;
    }
}

void CharacterObject::InputGuard() {
    // The time of the tap is kept even when there is no weapon to take the click.
    guardTapTime = Now();
    CloseLeftWindows();
    if (weaponObj) weaponObj->GuardClick();
}

void CharacterObject::PressAttack() {
    if (weaponObj) weaponObj->AttackDown();
}

void CharacterObject::ReleaseAttack() {
    if (weaponObj) weaponObj->AttackUp();
}

// ---------------------------------------------------------------------------------------------
// Clip events

void CharacterObject::ActionOn() {
    // A stiff character starts no action, yet the lines below still close both windows and forget
    // the waiting tap.
    if (!actionOn && !stiffOn) actionOn = true;
    preInputOn = false;
    preInput = INPUT::NONE;
    cancelInputOn = false;
    // Remembers the clip that opened the action, so that CloseLeftWindows can tell when the
    // animator has moved on.
    if (actionOn) windowState = CurrentState();
}

void CharacterObject::PreinputOn() {
    if (actionOn && !stiffOn) {
        preInputOn = true;
        windowState = CurrentState();
    }
}

void CharacterObject::PreinputOff() { preInputOn = false; }

void CharacterObject::CancelInputOn() {
    // Closed outside the test, so the buffer window ends here even when stiffOn keeps the cancel
    // window shut.
    preInputOn = false;
    if (actionOn && !stiffOn) {
        cancelInputOn = true;
        windowState = CurrentState();
    }
    // A tap kept in the buffer acts now only when the clip already let go of the input.
    SetPreInputOff();
}

void CharacterObject::CancelInputOff() { cancelInputOn = false; }

void CharacterObject::ActionOff() {
    actionOn = false;
    // At rest or blocked, the stage keeps its present move mode instead of being sent running
    // again.
    if (rest || isBlocked) return;
    if (StageRoot* scroll = ScrollOf(runHooks)) scroll->SetMoveMode(StageRoot::MOVETYPE::RUN);
}

void CharacterObject::NormalAttackOff() {
    // Copied first, because the resets below clear preInput and the choice after them depends on
    // it.
    const INPUT buffered = preInput;
    actionOn = preInputOn = cancelInputOn = attackOn = false;
    preInput = INPUT::NONE;
    // SetNormalState returns at once while nowAction is ATTACK, so this reset must come before
    // that call.
    nowAction = NOWACTION::NONE;
    if (buffered != INPUT::ATTACK) {
        // A buffered jump ends with the attack.
        SetNormalState();
        return;
    }
    if (weaponObj) weaponObj->Attack();
    else Attack();
}

void CharacterObject::ReserveJump() {
    if (!reserveJump) return;
    // Cleared before the tap, so one reservation gives one try even if InputJump drops or buffers
    // it.
    reserveJump = false;
    InputJump();
}

// ---------------------------------------------------------------------------------------------
// Resets

void CharacterObject::SetPreInputOff() {
    if (preInput != INPUT::NONE) {
        // The replay goes through DecideTap like a fresh tap. Coming from CancelInputOn, with the
        // cancel window closed again here, an actionOn that is still set drops it.
        cancelInputOn = false;
        if (preInput == INPUT::JUMP) InputJump();
        else InputAttack();
        // The tap gets one try: whatever the replay decided, it is not kept for later.
        preInput = INPUT::NONE;
    }
    preInputOn = false;
}

// Unlike PreinputOn, this opens the buffer window without asking for actionOn or minding stiffOn.
void CharacterObject::SetPreInputOn() {
    preInputOn = true;
    windowState = CurrentState();
}

void CharacterObject::CloseLeftWindows() {
    if (!(actionOn || preInputOn || cancelInputOn || preInput != INPUT::NONE)) {
        windowState.clear();
        return;
    }
    // Windows set by code rather than by a clip's events stay as they were set.
    if (windowState.empty() || CurrentState() == windowState) return;
    // The animator has left the clip that opened these windows, so that clip's closing events may
    // not come. If they were opened in "Attack1" and "Run" plays now, an actionOn left set would
    // make DecideTap drop the taps that follow.
    actionOn = preInputOn = cancelInputOn = false;
    preInput = INPUT::NONE;
    windowState.clear();
}

// windowState is left as it is; the next CloseLeftWindows finds nothing open and clears it.
void CharacterObject::ActionStop() {
    actionOn = false;
    preInputOn = false;
    preInput = INPUT::NONE;
    nowAction = NOWACTION::NONE;
    cancelInputOn = false;
}

void CharacterObject::SetNormalState() {
    if ((weaponObj && weaponObj->ignoreNormalState) || nowAction == NOWACTION::ATTACK) return;
    attackOn = false;

    const bool running = m_Anim && m_Anim->GetCurrentAnimatorStateInfo(0).IsName("Run");
    // With a jump used or the run clip playing, this branch can only change over to the fall. It
    // returns before the attack end and the run clips further down.
    if (running || currentJumpCount > 0) {
        const bool falling = m_rigidbody && m_rigidbody->velocity().y < 0;
        // A vertical speed of exactly 0 is not falling, nor is a missing rigidbody. A character
        // that has attacked in this jump also keeps its clip.
        if (!falling || jumpAttackCount != 0) return;
        const bool jumpDown = m_Anim && m_Anim->GetCurrentAnimatorStateInfo(0).IsName("JumpDown");
        if (jumpDown || nowAction == NOWACTION::DOWN || nowAction == NOWACTION::JUMPDASH || isGrounded ||
            dashAttackOn || dashOn)
            return;
        if (jumpUpperAtkEffect && jumpUpperAtkEffect->gameObject()->activeSelf()) JumpUpperAttackOff();
        // With ground or a block within 1 along RayDir the fall clip is skipped, but nowAction is
        // reset all the same.
        if (!CheckNearGround(1) && m_Anim) m_Anim->Play("JumpDown");
        nowAction = NOWACTION::NONE;
        return;
    }

    if (isAttack) {
        isAttack = false;
        if (runHooks) runHooks->AttackEnd();
    }
    // The attack has been ended above even when one of these conditions keeps the clip from
    // changing.
    if (!isGrounded || dashOn || rest || life <= engine::Decimal(0)) return;
    if (m_Anim) {
        const engine::Animator::StateInfo state = m_Anim->GetCurrentAnimatorStateInfo(0);
        // In a boss fight the character goes to "Idle" unless it is already in "RunStart" or
        // "Run". Otherwise "Idle" leads to "RunStart", and every other state, "RunStart" included,
        // goes to "Run".
        if (bossOn && !state.IsName("RunStart") && !state.IsName("Run")) m_Anim->Play("Idle");
        else m_Anim->Play(state.IsName("Idle") ? "RunStart" : "Run");
    }
    nowAction = NOWACTION::NONE;
}
