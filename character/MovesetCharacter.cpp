/*
 * Decides which move a running character may make and sets its pose, physics and stage speed to
 * match. FixedUpdate reads input and ground first, then handles falling, the pull back into place,
 * timed damage and SP. The shared nowAction says which move is running, while actionOn,
 * preInputOn, cancelInputOn and preInput settle whether a press acts now, waits or is dropped.
 * Landing and the end of a normal attack lead back to NormalState, which clears those flags and
 * chooses run, idle or fall.
 */
#include "character/MovesetCharacter.h"

#include "buffs/BuffData.h"
#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "client/PrefabManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"

#include <string>

using engine::Decimal;
using engine::Vector2;
using engine::Vector3;
using MoveType = StageRoot::MOVETYPE;
using Effect = BuffData::EFFECT;

namespace {

constexpr Vector3 kForward{1, 0, 0};
constexpr float kPullForce = 50;
constexpr float kPullStep = 0.02f;
constexpr float kSpPerSecond = 2;
constexpr float kDownAttackHeight = 1.7f;
constexpr float kSecondJumpShare = 0.75f;
constexpr float kAutoShotShare = 1.65f;
constexpr float kBossPushAttackX = 1.8f;
constexpr float kBossPushJumpX = 1.7f;
// The jump-front attack readied "now" by the first-jump fix is ready, float rounding aside.
constexpr float kCooltimeSlack = 1e-4f;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The physics step

void MovesetCharacter::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    CheckInput();
    GroundCheckUpdate();
    // Catches a character that has started to drop in some other action. The three listed actions
    // manage their own descent, and a guard keeps its pose.
    if (!isGrounded && !isGuard && VerticalSpeed() < 0 &&
        !OneOf(nowAction, {NOWACTION::FALL, NOWACTION::DOWN, NOWACTION::SKILL}))
        SetNormalState();
    const bool paused = runHooks && runHooks->Paused();
    // A character pushed off local x 0 is drawn back there, except while blocked or paused.
    if (!isBlocked && transform().localPosition().x != 0 && !paused) MoveBasicPosition(kPullForce, kPullStep, false);
    if (autoDamageOn) {
        const Decimal damage = AutoTickDamage(dt);
        CharacterDamaged(nullptr, damage, true, AttackType::NONE, false, false);
    }
    // Scaled by the step time so the gain does not depend on the step rate: a step of 0.02 seconds
    // adds 0.04.
    if (!dashOn && runHooks) runHooks->AddSP(Decimal::FromFloat(kSpPerSecond * dt));
    OwnStep();
}

float MovesetCharacter::AttackInterval() const {
    // The bonuses are percentages taken off the delay: a delay of 0.5 with 20 from atkSpdUp and 5
    // * 2 from fury gives 0.5 * 0.7 = 0.35.
    return attackDelay * (1 - (atkSpdUp + static_cast<float>(furyAtkSpd * furyLevel)) / 100);
}

// ---------------------------------------------------------------------------------------------
// Jumps

bool MovesetCharacter::StartJump(bool fromChargeAttack, bool* fromFall) {
    const float vy = VerticalSpeed();
    const bool actionFree = OneOf(nowAction, {NOWACTION::NONE, NOWACTION::FALL, NOWACTION::ATTACK, NOWACTION::UPPER}) ||
                            (fromChargeAttack && nowAction == NOWACTION::CHARGEATTACK);
    // In the air the ground must be out of reach, with a longer probe while rising than while
    // falling. At a vertical speed of exactly 0 off the ground the jump is refused.
    const bool placeFree = isGrounded || (vy > 0 && !CheckNearGround(1)) || (vy < 0 && !CheckNearGround(0.5f));
    if (!actionFree || !placeFree) {
        // Too near the ground to jump again: the landing makes it.
        if (actionFree && !isGrounded && vy < 0) reserveJump = true;
        return false;
    }
    // A down attack rules out further jumps until jumpAttackCount is cleared on the ground. With
    // JumpCount 2 and one buffed jump, counts 0, 1 and 2 may still jump.
    if ((currentJumpCount > 1 && jumpFrontAttackOn) || jumpAttackCount > 0 || currentJumpCount >= JumpCount + buffJumpCount)
        return false;
    // Has to be read here, because isGrounded is overwritten further down.
    if (fromFall) *fromFall = !isGrounded && vy < 0;
    // A jump out of a fall counts as the second.
    if (!isGrounded && currentJumpCount == 0) currentJumpCount = 1;
    isGuard = false;
    // Dates the last jump-front attack back by a full cooltime, so each new jump makes it
    // available at once.
    JumpFrontAttackLastTime = Now() - JumpFrontAttackCooltime;
    // Keeps the count from before this jump to choose the force: with jumpForce 400 the first jump
    // gets 400 and later ones 300.
    const int before = currentJumpCount++;
    if (buffObjDic.count(static_cast<int>(Effect::AGILITY)) && !invincibleOn) {
        int power = 0;
        for (const auto& [uid, row] : characterBuffDic) {
            if (row && row->effect == Effect::AGILITY) power = row->power;
        }
        // The power is in hundredths of a second, so 150 gives 1.5 seconds. If several agility
        // rows are held, the last one visited counts.
        InvincibleOn(static_cast<float>(power) / 100, 0);
    }
    if (m_rigidbody) {
        // Cleared first so that falling speed does not eat into the impulse and each jump rises
        // alike.
        m_rigidbody->SetVelocity({0, 0});
        m_rigidbody->AddForce({0, jumpForce * (before > 0 ? kSecondJumpShare : 1.0f)}, engine::Rigidbody2D::ForceMode::Impulse);
    }
    // Written directly, since SetIsGrounded could go on to set the normal state in the middle of
    // the jump.
    isGrounded = false;
    OnceJumpRayCheck = true;
    return true;
}

void MovesetCharacter::UpperAttackJump() {
    lastAttackType = 2;
    nowAction = NOWACTION::UPPER;
    ActiveBuff(Effect::MULTI1, std::string("JumpUpperAttack"));
    ActiveBuff(Effect::UPPERSUB);
    PlayState("JumpUpperAttack");
    SetMove(MoveType::UPPERATTACK);
}

void MovesetCharacter::JumpOrUpperAttack() {
    bool fromFall = false;
    if (!StartJump(false, &fromFall)) return;
    attackCount = 1;
    // A jump out of a fall, during a dash or straight after an upper attack stays a plain jump;
    // lastAttackType 2 marks that last case.
    if (!fromFall && !dashOn && lastAttackType != 2) {
        BeforeUpperAttackJump();
        UpperAttackJump();
        return;
    }
    EndUpperAttack();
    if (!dashOn) PlayState("Jump");
}

void MovesetCharacter::EndUpperAttack() {
    if (nowAction == NOWACTION::UPPER) JumpUpperAttackOff();
}

void MovesetCharacter::BufferedJump(bool autoMode) {
    if (parryingSuccess) return;
    isGuard = false;
    if (autoMode && controlMode == 2) {
        Jump();
        return;
    }
    // While presses are being buffered, an attack gives way to the jump at once, an upper or
    // jump-front attack stores it for later, and other actions drop it.
    if (preInputOn) {
        if (nowAction == NOWACTION::ATTACK) Jump();
        else if (OneOf(nowAction, {NOWACTION::UPPER, NOWACTION::JUMPDASH})) preInput = INPUT::JUMP;
        return;
    }
    // With no action running, or one that may be cancelled, the listed actions allow a jump;
    // otherwise only a normal attack does.
    if (!actionOn || cancelInputOn) {
        if (OneOf(nowAction, {NOWACTION::NONE, NOWACTION::FALL, NOWACTION::ATTACK, NOWACTION::UPPER, NOWACTION::JUMPDASH}))
            Jump();
    } else if (nowAction == NOWACTION::ATTACK) {
        Jump();
    }
}

void MovesetCharacter::DownAttack() { StartDownAttack("JumpAttack", MoveType::DOWNATTACK, true); }

bool MovesetCharacter::StartDownAttack(const char* state, MoveType move, bool endUpperAttack) {
    if (opening || dashOn || RunIsStopped() || CheckNearGround(kDownAttackHeight) || nowAction == NOWACTION::DOWN ||
        jumpAttackCount > 0)
        return false;
    // Ending the upper attack clears the action, so DOWN comes after it.
    if (endUpperAttack && jumpUpperAtkEffect && jumpUpperAtkEffect->gameObject()->activeSelf()) JumpUpperAttackOff();
    nowAction = NOWACTION::DOWN;
    // Holds the body still in the air. Gravity stays off until RestoreGravity, which landing
    // calls.
    if (m_rigidbody) {
        m_rigidbody->SetVelocity({0, 0});
        m_rigidbody->SetGravityScale(0);
    }
    PlayState(state);
    jumpAttackCount = 1;
    lastAttackType = 3;
    // Marks the ordinary jumps as used; jumpAttackCount blocks the buffed ones too.
    currentJumpCount = JumpCount;
    SetMove(move);
    return true;
}

void MovesetCharacter::AutomaticAttacks() {
    if (controlMode != 2) return;
    const float interval = AttackInterval();
    if (meleeAtkOn) {
        if (Now() - lastAutoAttack >= interval) {
            lastAutoAttack = Now();
            InputAttack();
        }
    } else if (rangeAtkOn && Now() - lastAutoShot >= kAutoShotShare * interval) {
        lastAutoShot = Now();
        AutoShot();
    }
}

// ---------------------------------------------------------------------------------------------
// The ground combo and the jump-front attack

void MovesetCharacter::GroundCombo() {
    const int step = attackCount;
    // Steps count from 1 and the list from 0. A step without a box returns before anything
    // changes, so the combo does not advance.
    if (step < 1 || static_cast<size_t>(step) > atkEffectList.size() || !atkEffectList[static_cast<size_t>(step - 1)]) return;
    attackOn = isAttack = true;
    lastAttackType = 1;
    const bool front = FrontFree();
    if (bossOn && front && transform().localPosition().x < kBossPushAttackX && m_rigidbody) m_rigidbody->AddForce({350, 0});
    if (front) {
        const MoveType byStep[] = {MoveType::ATTACK1, MoveType::ATTACK2, MoveType::ATTACK3};
        // Steps beyond the third reuse the third one's stage movement.
        SetMove(step <= 3 ? byStep[step - 1] : MoveType::ATTACK3);
    }
    if (step == 1) LeaveRest();
    const std::string state = "Attack" + std::to_string(step);
    ActiveBuff(Effect::MULTI1, state);
    ActiveBuff(Effect::MULTI2);
    nowAction = NOWACTION::ATTACK;
    if (m_Anim) m_Anim->Play(state, -1, 0);
    ComboShot();
    if (step == 3) {
        ActiveBuff(Effect::THROWSWORDF);
        ActiveBuff(Effect::THROWSWORDI);
        ActiveBuff(Effect::THROWSWORDL);
    }
    // Wraps to 1 after the last step, so a maxAttack of 3 runs 1, 2, 3, 1.
    attackCount = attackCount >= maxAttack ? 1 : attackCount + 1;
    lastAttack = Now();
}

void MovesetCharacter::JumpFrontAttack() {
    // Needs a jump already made, a use left in this flight and the cooltime elapsed.
    if (currentJumpCount <= 0 || currentJumpFrontAttackCount >= jumpFrontAttackCount ||
        Now() - JumpFrontAttackLastTime + kCooltimeSlack < JumpFrontAttackCooltime)
        return;
    EndUpperAttack();
    nowAction = NOWACTION::JUMPDASH;
    JumpFrontAttackLastTime = Now();
    ActiveBuff(Effect::MULTI1, std::string("JumpFrontAttack"));
    ActiveBuff(Effect::MULTI3);
    if (m_Anim) m_Anim->Play("JumpFrontAttack", -1, 0);
    if (bossOn && transform().localPosition().x < kBossPushJumpX && m_rigidbody) m_rigidbody->AddForce({300, 0});
    ActiveBuff(Effect::JUMPATTACKSUB);
    ++currentJumpFrontAttackCount;
    SetMove(MoveType::JUMPFRONTATTACK);
    ComboShot();
}

// ---------------------------------------------------------------------------------------------
// Landing, blocking and the normal state

void MovesetCharacter::SetIsGrounded(bool value) {
    // Repeated reports of the same state stop here, so one landing starts the crash attack and the
    // rest once.
    if (value == isGrounded) return;
    isGrounded = value;
    if (value) {
        if (nowAction == NOWACTION::DOWN) {
            if (landingClearsSecondJumpBox) JumpAttack2Off();
            else JumpAttackOff();
            lastAttackType = 0;
            crashAttackCoroutine = StartCoroutine(CrashAttackOn(0.1f));
            StopRestCoroutine();
            restCoroutine = StartCoroutine(Rest(0.3f));
        }
        jumpFrontAttackOn = false;
        RestoreGravity();
        // Cleared before the normal state is set, so the landed move no longer counts as running.
        nowAction = NOWACTION::NONE;
    } else if (!OneOf(nowAction, {NOWACTION::NONE, NOWACTION::FALL})) {
        // Leaving the ground in the middle of a move keeps that move and its pose.
        return;
    }
    if (preInput == INPUT::NONE && !isGuard) SetNormalState();
}

void MovesetCharacter::SetIsBlocked(bool value) {
    // Stored even when the pose is left alone, as NormalState reads it later to choose between run
    // and idle.
    isBlocked = value;
    if (!IdleAfterBlock()) return;
    if (nowAction == NOWACTION::NONE && preInput == INPUT::NONE && !stiffOn && !isGuard && !isParrying) SetNormalState();
}

void MovesetCharacter::NormalAttackOff() {
    // Copied before the reset below wipes it, so an attack pressed during the last one can follow
    // straight on.
    const INPUT buffered = preInput;
    actionOn = preInputOn = cancelInputOn = attackOn = false;
    preInput = INPUT::NONE;
    nowAction = NOWACTION::NONE;
    if (buffered == INPUT::ATTACK) Attack();
    else SetNormalState();
}

void MovesetCharacter::SetNormalState() { NormalState(true, true, false); }

void MovesetCharacter::NormalState(bool poseAllowed, bool tellWay, bool keepCharge) {
    if (isGrounded) {
        lastAttackType = 0;
        jumpAttackCount = 0;
        actionOn = preInputOn = cancelInputOn = false;
        preInput = INPUT::NONE;
        nowAction = NOWACTION::NONE;
        if (poseAllowed && !dashOn && !parryingSuccess) PlayState(run && !isBlocked ? "Run" : "Idle");
        if (tellWay) TellWayAhead(!isBlocked);
        return;
    }
    // Rising or at the peak, nothing is touched, so a jump keeps its action and buffered input
    // until it falls.
    if (VerticalSpeed() >= 0) return;
    actionOn = preInputOn = cancelInputOn = false;
    preInput = INPUT::NONE;
    EndUpperAttack();
    // These moves go on through the fall with their action and gravity as they are, though the
    // input flags above are already cleared.
    if (nowAction == NOWACTION::JUMPDASH || (keepCharge && nowAction == NOWACTION::CHARGEATTACK)) return;
    RestoreGravity();
    nowAction = NOWACTION::FALL;
    if (!dashOn) PlayState("JumpDown");
}

void MovesetCharacter::DebugMaxAttack() { engine::Log::Info("attackCount {} attackStack {}", attackCount, attackStack); }

// ---------------------------------------------------------------------------------------------
// Boxes and shots

AttackEffectObject* MovesetCharacter::Shoot(Vector3 offset, float power, Vector2 range, float speed, float scale) {
    // A usable index reuses a shot from the list; otherwise a new one is made and added to it.
    // Returns null when no prefab can supply one.
    const int index = CheckBulletEffect();
    AttackEffectObject* shot = index >= 0 ? bulletList[static_cast<size_t>(index)] : nullptr;
    if (!shot) {
        engine::GameObject* parent = transform().parent() ? transform().parent()->gameObject() : nullptr;
        engine::GameObject* made = atkPrefab.empty() ? nullptr : PrefabManager::Create(atkPrefab, parent);
        shot = made ? made->GetComponent<AttackEffectObject>() : nullptr;
        if (!shot) return nullptr;
        shot->userObj = gameObject();
        bulletList.push_back(shot);
    }
    shot->transform().SetLocalScale({scale, scale, 1});
    // A new shot is created under the character's own parent, so adding the offset to the
    // character's local position puts it relative to the character.
    shot->transform().SetLocalPosition(transform().localPosition() + offset);
    shot->gameObject()->SetActive(true);
    shot->Init(kForward, power, range, speed, 0);
    shot->ActiveEffect();
    return shot;
}

void MovesetCharacter::ArmMeleeBox(int index, float power, Vector2 range) {
    if (index < 0 || static_cast<size_t>(index) >= atkEffectList.size() || !atkEffectList[static_cast<size_t>(index)]) return;
    AttackEffectObject* box = atkEffectList[static_cast<size_t>(index)];
    // A box with no stored position stays where it is.
    if (static_cast<size_t>(index) < attackEffectPos.size()) box->transform().SetLocalPosition(attackEffectPos[static_cast<size_t>(index)]);
    box->gameObject()->SetActive(true);
    box->Init(kForward, power, range, atkSpeed * 0.5f, 0);
    box->ActiveEffect();
}

// ---------------------------------------------------------------------------------------------
// Small reads of the run

void MovesetCharacter::SetMove(MoveType type) {
    if (StageRoot* stage = Stage()) stage->SetMoveMode(type);
}

bool MovesetCharacter::RunIsStopped() const { return runHooks && runHooks->RunStopped(); }

// Without a front sensor the way counts as free.
bool MovesetCharacter::FrontFree() const { return !frontSensor || frontSensor->CollideEnemyList.empty(); }

float MovesetCharacter::VerticalSpeed() const { return m_rigidbody ? m_rigidbody->velocity().y : 0.0f; }

void MovesetCharacter::RestoreGravity() {
    if (m_rigidbody) m_rigidbody->SetGravityScale(gravityScale);
}

void MovesetCharacter::LeaveRest() {
    if (!rest) return;
    StopRestCoroutine();
    rest = false;
    // Leaving a rest sets the stage running again only when no boss fight is on and no enemy is
    // listed in front.
    if (!bossOn && FrontFree()) {
        if (StageRoot* stage = Stage()) {
            stage->MoveStart();
            stage->SetMoveMode(MoveType::RUN);
        }
    }
}

void MovesetCharacter::TellWayAhead(bool free) {
    StageRoot* stage = Stage();
    if (!stage) return;
    if (!free) {
        stage->SetMoveMode(MoveType::STOP);
        stage->MoveStop();
    } else if (!stage->stopBoss) {
        stage->SetMoveMode(MoveType::RUN);
    }
}
