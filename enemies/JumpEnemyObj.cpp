/*
 * A running enemy that closes in on the character and then either charges or leaps. RangeCheck
 * starts the run, AttackRangeCheck adds speed and starts the attack, and AttackReadyAniStartEvent
 * draws between the faster run and Jump. GroundEnterCheck ends a leap and sets the enemy running
 * again. moveOn gates the movement in Update, jump marks a leap in progress, and the run and jump
 * sounds are tracked by slot so that each can be stopped when the state changes.
 */
#include "enemies/JumpEnemyObj.h"

#include "client/SoundManager.h"
#include "enemies/EnemyKindsCommon.h"
#include "events/AchievementData.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using AttackType = AttackEffectObject::AttackType;
using Constraints = engine::Rigidbody2D::Constraints;

// Returns the slot the sound plays in, or -1 when there is no sound manager; StopTracked reads -1
// as nothing to stop.
int PlayTracked(int number) {
    SoundManager* sound = SoundManager::instance;
    return sound != nullptr ? sound->SoundPlay(SoundManager::SoundType::SE, number, false) : -1;
}

void StopTracked(int& slot, int number) {
    if (slot != -1 && SoundManager::instance != nullptr) SoundManager::instance->SoundStop(slot, SoundManager::SoundType::SE, number);
    // The caller's slot is emptied in any case, so a second stop does not cut off a sound that has
    // since taken that slot.
    slot = -1;
}

}  // namespace

void JumpEnemyObj::Awake() {
    EnemyObject::Awake();
    moveOn = checkTarget = false;
    accelSpeed = 0;
    runAudioNum = jumpAudioNum = -1;
    outlineIndex = 0;
    outlineOn = false;
    outlineColor = {engine::Color{1, 0, 0, 1}, engine::Color{1, 0.1f, 0, 1}, engine::Color{1, 0, 0, 1},
                    engine::Color{1, 0.1f, 0, 1}};
    outlineSize = {20, 20, 20, 20};
}

void JumpEnemyObj::Init() {
    EnemyObject::Init();
    moveOn = checkTarget = false;
    accelSpeed = 0;
    runAudioNum = jumpAudioNum = -1;
}

void JumpEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    // The row's attackSpeed serves as the leap's upward impulse; without a row it is 0, and the
    // leap gets no lift.
    jumpForce = enemyData != nullptr ? enemyData->attackSpeed : 0;
    enemykinds::SizeSight(*this);
    enemykinds::SizeAttackRange(*this);
}

void JumpEnemyObj::Update() {
    if (moveOn) {
        // accelSpeed adds to the row's speed: 3 plus 2 over a frame of 0.02 seconds moves it 0.1
        // to the left.
        transform().SetLocalPosition(transform().localPosition() -
                                     engine::Vector3{(moveSpeed + accelSpeed) * engine::Time::deltaTime(), 0, 0});
    }
}

void JumpEnemyObj::StopSounds() {
    StopTracked(runAudioNum, kRunSound);
    StopTracked(jumpAudioNum, kJumpSound);
}

void JumpEnemyObj::StopAttackRoutines() {
    Halt(attackReadyAniStartEventCoroutine);
    Halt(attackAniStartEventCoroutine);
    Halt(delayedAttackCoroutine);
}

void JumpEnemyObj::AttackAniStart() {
    if (!jump && Alive()) attackAniStartEventCoroutine = StartCoroutine(AttackAniStartEvent(attackHitTime));
}

engine::Routine JumpEnemyObj::AttackReadyAniStartEvent(float seconds) {
    accelSpeed = 2;
    co_await engine::WaitForSeconds(seconds);
    // The character may have stopped or killed it during the wait, so the choice is made only if
    // it can still attack.
    if (!attackOn || !Alive()) co_return;
    // A draw of 1 keeps it on the ground, running 3 faster than its base speed; any other draw
    // makes it leap.
    if (engine::Random::Global().Range(0, 2) == 1) {
        StopSounds();
        runAudioNum = PlayTracked(kRunSound);
        jump = false;
        PlayState("Run");
        accelSpeed = 3;
    } else {
        Jump();
    }
}

engine::Routine JumpEnemyObj::DelayedAttack(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    AttackStart();
}

void JumpEnemyObj::AttackEnd() { PlayState("Run"); }

void JumpEnemyObj::DamageReaction(AttackType attackType, bool immune, engine::Vector2 knockback) {
    const bool air = !isGround;
    switch (attackType) {
        case AttackType::MELEE:
            if (!air) {
                // Armour on the ground halves the push and removes the lift: {4, 2} becomes {2,
                // 0}.
                if (superArmorOn) knockback = {knockback.x * 0.5f, 0};
            } else {
                if (m_rigidbody != nullptr) m_rigidbody->SetConstraints(Constraints::FreezeRotation);
                // A melee hit in the air breaks the leap. The waits are halted first, so none of
                // them can start a new attack over "Idle".
                StopAttackRoutines();
                PlayState("Idle");
                AttackColliderOff(0);
            }
            break;
        case AttackType::UPPER:
        case AttackType::JUMPMELEE:
            if (m_rigidbody != nullptr) m_rigidbody->SetConstraints(Constraints::FreezeRotation);
            StopAttackRoutines();
            PlayState("Idle");
            // Only a launch from the ground is widened here; KnockBackCoroutine applies a 1.3 of
            // its own to the push it receives.
            if (!air) knockback.x *= 1.3f;
            AttackColliderOff(0);
            SwitchSuperArmor(false);
            OverTurnOn(1, 1, false);
            break;
        case AttackType::DOWN:
        case AttackType::SKILL:
            if (m_rigidbody != nullptr) m_rigidbody->SetConstraints(Constraints::FreezeRotation);
            break;
        case AttackType::DASH:
            disableAttack = true;
            break;
        default:
            break;
    }
    // Runs last, so the base works with the adjusted push and the new armour state.
    EnemyObject::DamageReaction(attackType, immune, knockback);
}

engine::Routine JumpEnemyObj::KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool /*attackCancel*/) {
    // Without a push it leaves before touching moveOn, so the enemy keeps running through the hit.
    if (knockback.x == 0 && knockback.y == 0) co_return;
    if (!knockbackAbleCheck()) {
        co_await engine::WaitForSeconds(immune ? 0.2f : 0.3f);
        co_return;
    }
    if (m_rigidbody != nullptr) {
        m_rigidbody->SetConstraints(Constraints::FreezeRotation);
        // Lighter than the 8 used for leaps, so a knocked enemy hangs longer in the air. The
        // landing branch below and Jump put 8 back.
        m_rigidbody->SetGravityScale(3);
        m_rigidbody->SetVelocity({1.3f * knockback.x, knockback.y});
    }
    if (bottomColliderObj != nullptr) bottomColliderObj->SetActive(false);
    // Update would otherwise keep carrying it left against the push.
    moveOn = false;
    knockBackOn = true;
    co_await engine::WaitForSeconds(1);
    if (isGround) {
        if (m_rigidbody != nullptr) {
            m_rigidbody->SetConstraints(Constraints::FreezeAll);
            m_rigidbody->SetVelocity({0, 0});
        }
        // An enemy still turning over gets no armour, attack box or run back here.
        if (!overTurnOn) {
            if (m_rigidbody != nullptr) m_rigidbody->SetGravityScale(8);
            SwitchSuperArmor(true);
            AttackOn(0);
            if (!disableAttack) moveOn = true;
        }
    } else if (!overTurnOn && m_rigidbody != nullptr) {
        // Still airborne after the second: it only stays free to fall, and GroundEnterCheck takes
        // up the run on landing, once knockBackOn is down.
        m_rigidbody->SetConstraints(Constraints::FreezeRotation);
    }
    knockBackOn = false;
    knockBackCoroutine = {};
}

void JumpEnemyObj::Active() {
    EnemyObject::Active();
    moveOn = true;
}

void JumpEnemyObj::Stop() {
    EnemyObject::Stop();
    moveOn = false;
}

bool JumpEnemyObj::Dead() {
    enemykinds::CountKill(static_cast<int>(AchievementData::ClearCondition::KILLENEMY6));
    StopSounds();
    return EnemyObject::Dead();
}

engine::Routine JumpEnemyObj::OverTurn(int /*turnCount*/, float /*speed*/) {
    // One turn at speed 1, swinging wider and higher than the base's.
    if (animator != nullptr) animator->SetEnabled(false);
    if (bodyObj != nullptr) co_await enemykinds::TurnBody(bodyObj->transform(), 1, 0.4f, 0.8f, false);
}

// Keeps a run or jump sound from outlasting the enemy.
void JumpEnemyObj::EnactiveObj() { StopSounds(); }

void JumpEnemyObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    // Remembers the sighting, without which GroundEnterCheck would not set it running after an
    // ordinary landing.
    checkTarget = true;
    MoveStart();
}

void JumpEnemyObj::AttackRangeCheck() {
    if (attackRangeCheckObj != nullptr) attackRangeCheckObj->SetActive(false);
    accelSpeed = 2;
    attackOn = true;
    AttackStart();
}

void JumpEnemyObj::GroundEnterCheck() {
    EnemyObject::GroundEnterCheck();
    // The end of its own leap always resumes the run, after the finish clip. Any other landing
    // does so only if the character has been seen and the enemy is not disabled, already moving,
    // knocked back or turning over. Every path clears jump.
    if (!(jump && !overTurnOn)) {
        if (disableAttack || moveOn || knockBackOn || !checkTarget || overTurnOn) {
            jump = false;
            return;
        }
    } else {
        PlayState("AttackFinish");
    }
    moveOn = true;
    AttackOn(0);
    SwitchSuperArmor(true);
    jump = false;
}

void JumpEnemyObj::MoveStart() {
    if (overTurnOn) return;
    PlayState("Run");
    SwitchSuperArmor(true);
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    AttackOn(0);
    moveOn = true;
    // The old sounds stop before runAudioNum is overwritten; otherwise their slot would be lost
    // and they could not be stopped.
    StopSounds();
    runAudioNum = PlayTracked(kRunSound);
}

void JumpEnemyObj::Jump() {
    StopSounds();
    jumpAudioNum = PlayTracked(kJumpSound);
    SwitchSuperArmor(false);
    AttackColliderOff(0);
    PlayState("Attack");
    if (m_rigidbody != nullptr) {
        // Falling or sliding speed is cleared before the impulse, so it does not add to or take
        // from the leap's height.
        m_rigidbody->SetVelocity({0, 0});
        m_rigidbody->SetGravityScale(8);
        // The position must be free before the force is applied, since KnockBackCoroutine can
        // leave the body fully frozen.
        m_rigidbody->SetConstraints(Constraints::FreezeRotation);
        m_rigidbody->AddForce({0, jumpForce}, engine::Rigidbody2D::ForceMode::Impulse);
    }
    jump = true;
}

// Holds the run for 0.3 seconds under the "AttackReady" clip; accelSpeed is kept, so it sets off
// again at the same pace.
engine::Routine JumpEnemyObj::MoveReady() {
    PlayState("AttackReady");
    moveOn = false;
    co_await engine::WaitForSeconds(0.3f);
    moveOn = true;
}
