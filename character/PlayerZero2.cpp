/*
 * Sends attack and jump taps either to the equipped weapon or to the base handlers, and supplies
 * the ground combo, air attack and jump that actually start the moves. The fixed step, which stops
 * once life is gone, notices a fall, corrects the horizontal place, applies automatic damage and
 * then runs the automatic attacks. SetIsGrounded settles a landing according to the action that
 * was under way, so nowAction has to stay untouched until those checks are done.
 */
#include "character/PlayerZero2.h"

#include "buffs/BuffData.h"
#include "character/CharacterRunHooks.h"
#include "character/WeaponObj.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

using engine::Decimal;
using Effect = BuffData::EFFECT;

namespace {

// Tolerance around local x 0: the pull back starts only beyond it, so a tiny float remainder does
// not keep it running.
constexpr float kAtBase = 0.001f;
constexpr float kPullStep = 0.02f;

}  // namespace

void PlayerZero2::Init() { CharacterObject::Init(); }

// A character with no weapon equipped carries the base scheme, which answers no tap: the moveset
// then answers the taps with its own combo and jump, through the base tap table.
bool PlayerZero2::SchemeAnswersTaps() const { return weaponObj != nullptr && weaponObj->AnswersTaps(); }

void PlayerZero2::InputAttack() {
    if (!meleeAtkOn) return;
    if (SchemeAnswersTaps()) weaponObj->AttackClick();
    else CharacterObject::InputAttack();
}

void PlayerZero2::InputJump() {
    if (SchemeAnswersTaps()) weaponObj->JumpClick();
    else CharacterObject::InputJump();
}

void PlayerZero2::NormalAttackOff() {
    if (SchemeAnswersTaps()) CharacterObject::NormalAttackOff();
    else MovesetCharacter::NormalAttackOff();
}

void PlayerZero2::FixedUpdate() {
    if (life <= Decimal(0)) return;
    // Reads no keys, but lets go of the windows of a clip left early, as every class does.
    CloseLeftWindows();
    const float dt = engine::Time::deltaTime();
    // A drop without a jump is noticed here by its negative vertical speed. FALL, DOWN and SKILL
    // are left out so that their own states are not replaced during the descent.
    if (!isGrounded && !isGuard && VerticalSpeed() < 0 &&
        !OneOf(nowAction, {NOWACTION::FALL, NOWACTION::DOWN, NOWACTION::SKILL}))
        SetNormalState();
    engine::Vector3 place = transform().localPosition();
    const bool paused = runHooks && runHooks->Paused();
    if (std::fabs(place.x) > kAtBase && !isBlocked && !paused && !delayedMoveBasicPositionOn) {
        MoveBasicPosition(moveBasicPositionForce, kPullStep, false);
    } else if (moveOn) {
        // Without moveFrontOn the limit is 0, so a character at x 0.4 is put back to 0. Only the
        // horizontal speed is cleared; the vertical speed stays, so a jump or fall goes on.
        const float limit = moveFrontOn ? moveFrontMaxX : 0;
        if (place.x > limit) {
            place.x = limit;
            transform().SetLocalPosition(place);
            if (m_rigidbody) m_rigidbody->SetVelocity({0, m_rigidbody->velocity().y});
        }
        if (moveFrontOn) MoveBasicPosition(moveBasicPositionForce, kPullStep, true);
    }
    if (autoDamageOn) {
        const Decimal damage = AutoTickDamage(dt);
        CharacterDamaged(nullptr, damage, true, AttackType::NONE, false, false);
    }
    AutomaticAttacks();
}

void PlayerZero2::RangedAttack() {
    if (m_Anim) m_Anim->Play("Attack2", -1, 0);
    Shoot({0.55f, 1, 0}, static_cast<float>(atk) / 1.5f, {10, 1}, 10, 1);
}

void PlayerZero2::Attack() {
    if (opening || dashOn || RunIsStopped() || fallInputDelayOn || nowAction == NOWACTION::ATTACK) return;
    if (isGuard) {
        isGuard = false;
        InactiveEquipmentBuff(Effect::FIREIMPACT);
    }
    if (!isGrounded) {
        // Airborne with no jump counted, as after a drop: it is counted as the first jump, and the
        // last attack time is set one full cooltime back. At time 12 with a cooltime of 0.5 it
        // becomes 11.5.
        if (currentJumpCount == 0) {
            currentJumpCount = 1;
            JumpFrontAttackLastTime = Now() - JumpFrontAttackCooltime;
        }
        JumpFrontAttack();
        return;
    }
    GroundCombo();
}

void PlayerZero2::Jump() { JumpOrUpperAttack(); }

void PlayerZero2::SetNormalState() {
    if (life <= Decimal(0) || nowAction == NOWACTION::ATTACK || (weaponObj && weaponObj->ignoreNormalState)) return;
    if (isGrounded) {
        attackOn = false;
        if (weaponObj) weaponObj->CharacterSetNormalState();
    }
    NormalState(!skillOn || skillNormalState, true, true);
    if (isGrounded && stopBoss && !dashOn && !parryingSuccess) PlayState("Idle");
}

void PlayerZero2::SetIsGrounded(bool value) {
    if (value && life <= Decimal(0)) {
        // A dead body stays where it fell.
        if (m_rigidbody) {
            m_rigidbody->SetConstraints(engine::Rigidbody2D::Constraints::FreezeAll);
            m_rigidbody->SetKinematic(true);
        }
        if (m_BoxCollider) m_BoxCollider->SetEnabled(false);
        return;
    }
    // Compared with the old isGrounded, so it must be read before the base call takes over the new
    // value.
    const bool landing = value && !isGrounded;
    // The base landing: the wing's landing blow, the automatic attack's restart, the guard-up buff.
    CharacterObject::SetIsGrounded(value);
    if (!landing) return;
    if (nowAction == NOWACTION::FALL) attackOn = false;
    if (nowAction == NOWACTION::DOWN) {
        crashAttackCoroutine = StartCoroutine(CrashAttackOn(0.1f));
        // An earlier rest is stopped first, so its end cannot cut short the 0.3 s rest started
        // here.
        StopRestCoroutine();
        restCoroutine = StartCoroutine(Rest(0.3f));
    }
    EndUpperAttack();
    RestoreGravity();
    // Cleared before SetNormalState, which refuses to run during ATTACK. A buffered tap or a guard
    // skips the normal state and keeps its own course.
    nowAction = NOWACTION::NONE;
    if (preInput == INPUT::NONE && !isGuard) SetNormalState();
}
