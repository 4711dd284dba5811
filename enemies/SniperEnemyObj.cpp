/*
 * Runs an aimed shot as a chain of coroutines: a wind-up, a warning line that follows the
 * character, a locked direction and then the bullet. AttackReadyAniStart opens the chain and
 * attackReady keeps it from opening twice; AttackReadyAniStartEvent times the wind-up while
 * WarningStart runs beside it and stores attackDirection. AttackAniStartEvent then clears
 * attackReady and fires through Attack. attackOn is checked again after the waits, so clearing it
 * stops a pending step without halting its coroutine. A push hides the warning and may start the
 * attack again afterwards.
 */
#include "enemies/SniperEnemyObj.h"

#include "character/CharacterObject.h"
#include "enemies/AttackWarningObj.h"
#include "enemies/EnemyKindsCommon.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyShots.h"
#include "events/AchievementData.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenPosition.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using AttackType = AttackEffectObject::AttackType;
using Constraints = engine::Rigidbody2D::Constraints;

constexpr int kAimSound = 47;
constexpr int kShotSound = 48;
constexpr engine::Vector3 kMuzzle{0, 0.8f, 0};

// Names the three states that count as being in the middle of an attack; KnockBackCoroutine uses
// it to decide whether to attack again after a push.
bool AttackState(const std::string& name) { return name == "AttackReady" || name == "Attack" || name == "AttackFinish"; }

}  // namespace

void SniperEnemyObj::Awake() {
    EnemyObject::Awake();
    attackOn = false;
    attackTime = 0;
    attackReady = false;
}

void SniperEnemyObj::Init() {
    EnemyObject::Init();
    attackReady = false;
}

void SniperEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    enemykinds::SizeSight(*this);
    enemykinds::SizeAttackRange(*this);
    enemykinds::ResetAttackSpeeds(*this);
    // An atkRange of 6 passes a z offset of 3 and a length of 60.
    if (attackWarning != nullptr) attackWarning->Init({0, 0, 0.5f * atkRange}, {10 * atkRange, 1, 0});
}

void SniperEnemyObj::AttackReadyAniStart() {
    // A clip passing its event again during a wind-up starts no second aim.
    if (attackReady || !attackOn) return;
    attackReady = true;
    if (Alive()) attackReadyAniStartEventCoroutine = StartCoroutine(AttackReadyAniStartEvent(attackDelay));
}

engine::Routine SniperEnemyObj::AttackReadyAniStartEvent(float seconds) {
    // The warning runs as a coroutine of its own beside this wait, so halting this one does not
    // stop it; KnockBackCoroutine halts it through warningCoroutine.
    warningCoroutine = StartCoroutine(WarningStart(seconds));
    co_await engine::WaitForSeconds(seconds);
    // The enemy may have been stopped or killed during the wait, so both conditions are read again
    // here.
    if (attackOn && Alive()) PlayState("Attack");
}

engine::Routine SniperEnemyObj::WarningStart(float seconds) {
    enemykinds::PlaySound(kAimSound);
    if (attackWarning != nullptr) {
        if (attackWarning->spriteObj != nullptr) {
            // Puts back full white and full opacity before the line is shown for a new aim.
            if (auto* sprite = attackWarning->spriteObj->GetComponent<engine::SpriteRenderer>()) sprite->SetColor({1, 1, 1, 1});
        }
        if (CharacterObject* character = enemykinds::Character()) attackWarning->SearchOn(character->gameObject());
    }
    // The waits are shares of the wind-up. With 2 s, the direction locks at 1.4 s, the blinking
    // object goes off at 1.8 s and the Attack state follows at 2 s, so a character that moves
    // after 1.4 s is no longer followed.
    co_await engine::WaitForSeconds(0.7f * seconds);
    if (attackWarning != nullptr) {
        const engine::Vector3 aim = attackWarning->AimTarget();
        const float length = aim.Magnitude();
        // A target to the left is scaled to length 1: an aim of (-3, 4) has length 5 and becomes
        // (-0.6, 0.8). Any other aim is stored as it comes.
        attackDirection = aim.x < 0 && length > 0 ? aim * (1 / length) : aim;
    }
    co_await engine::WaitForSeconds(0.2f * seconds);
    if (attackWarning != nullptr && attackWarning->tweenAlpha != nullptr) attackWarning->tweenAlpha->gameObject()->SetActive(false);
    warningCoroutine = {};
}

engine::Routine SniperEnemyObj::AttackAniStartEvent(float seconds) {
    // The wind-up is over, so the next AttackReadyAniStart may open a new one.
    attackReady = false;
    co_await engine::WaitForSeconds(seconds);
    Attack();
    if (attackOn && Alive()) PlayState("AttackFinish");
}

void SniperEnemyObj::Attack() {
    enemykinds::PlaySound(kShotSound);
    if (attackWarning != nullptr) {
        // Puts the alpha tween at its end value before the line is hidden.
        if (attackWarning->tweenAlpha != nullptr) attackWarning->tweenAlpha->Sample(1, true);
        attackWarning->SpriteDisable();
    }
    engine::GameObject* shot = enemyshots::Take(*this, attackObj, enemyshots::Kind::BULLET, kMuzzle);
    if (auto* bullet = shot != nullptr ? shot->GetComponent<EnemyLongAtk>() : nullptr) {
        // Uses the direction WarningStart locked, not the character's present place.
        bullet->Init(attackDirection, finalAtk.ToFloat(), {atkRange, 1}, enemyshots::Speed(*this), 0);
        bullet->SetEnemyObject(this);
        bullet->userObj = gameObject();
        bullet->ActiveEffect();
    }
    attackOn = true;
}

void SniperEnemyObj::AttackReady() {
    if (attackOn && Alive()) PlayState("Attack");
}

engine::Routine SniperEnemyObj::DelayedAttack(float seconds) {
    PlayState("Idle");
    co_await engine::WaitForSeconds(seconds);
    const CharacterObject* character = enemykinds::Character();
    // The sniper gives up once the character is level with it or past it on the right. Standing at
    // x 5, it stops for a character at 5 or 6 and attacks again for one at 4.
    if (character != nullptr && transform().position().x <= character->transform().position().x) {
        attackOn = false;
        co_return;
    }
    if (attackOn) AttackStart();
}

void SniperEnemyObj::AttackCancel() {
    if (attackWarning != nullptr) attackWarning->SpriteDisable();
    attackOn = false;
    PlayState("Idle");
}

void SniperEnemyObj::DamageReaction(AttackType attackType, bool immune, engine::Vector2 knockback) {
    // A hit can halt the chain before AttackAniStartEvent clears this flag. Left set, it would
    // make AttackReadyAniStart refuse every later aim until Init.
    attackReady = false;
    EnemyObject::DamageReaction(attackType, immune, knockback);
    switch (attackType) {
        case AttackType::MELEE:
        case AttackType::RANGED:
        case AttackType::UPPER:
        case AttackType::DOWN:
        case AttackType::DASH:
        case AttackType::SKILL:
            Halt(attackReadyAniStartEventCoroutine);
            Halt(attackAniStartEventCoroutine);
            Halt(delayedAttackCoroutine);
            PlayState("Idle");
            break;
        default:
            break;
    }
}

engine::Routine SniperEnemyObj::KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool /*attackCancel*/) {
    if (animator != nullptr) {
        const std::string playing = animator->GetCurrentAnimatorStateInfo(0).name;
        // The state has to be read before Idle replaces it. Only attack states are stored, so a
        // second hit that finds Idle playing does not erase the attack remembered from the first.
        if (AttackState(playing)) beforeKnockBackAniName = playing;
        PlayState("Idle");
        attackOn = true;
    }
    if (attackWarning != nullptr) attackWarning->SpriteDisable();
    Halt(warningCoroutine);
    if (knockbackAbleCheck()) {
        // Frees the position so that the push can move the body; a zero knockback leaves its
        // velocity unchanged.
        if (m_rigidbody != nullptr) m_rigidbody->SetConstraints(Constraints::FreezeRotation);
        if (bottomColliderObj != nullptr) bottomColliderObj->SetActive(false);
        if (m_rigidbody != nullptr && (knockback.x != 0 || knockback.y != 0)) m_rigidbody->SetVelocity(knockback);
        knockBackOn = true;
        co_await engine::WaitForSeconds(immune ? 0.2f : 0.4f);
        knockBackOn = false;
        SettleAfterPush();
    } else {
        // An enemy that cannot be pushed still pauses before it may attack again.
        co_await engine::WaitForSeconds(immune ? 0.2f : 0.3f);
    }
    knockBackCoroutine = {};
    // An interrupted attack starts over unless attacks are disabled; in that case GroundEnterCheck
    // can take it up on landing.
    if (animator != nullptr && AttackState(beforeKnockBackAniName) && !disableAttack) AttackStart();
}

void SniperEnemyObj::Active() {
    EnemyObject::Active();
    attackOn = true;
}

void SniperEnemyObj::Stop() {
    EnemyObject::Stop();
    if (attackWarning != nullptr) attackWarning->SpriteDisable();
    // A wind-up still waiting finds attackOn false and ends without a shot, unless Active sets it
    // again before the wait is over.
    attackOn = false;
}

bool SniperEnemyObj::Dead() {
    enemykinds::CountKill(static_cast<int>(AchievementData::ClearCondition::KILLENEMY4));
    return EnemyObject::Dead();
}

void SniperEnemyObj::RangeCheck() {
    // Sight alone starts no attack here; that is left to AttackRangeCheck.
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
}

void SniperEnemyObj::AttackRangeCheck() {
    // Must be set before AttackStart, since AttackReadyAniStart returns at once while attackOn is
    // false.
    attackOn = true;
    if (attackRangeCheckObj != nullptr) attackRangeCheckObj->SetActive(false);
    AttackStart();
}

void SniperEnemyObj::GroundEnterCheck() {
    EnemyObject::GroundEnterCheck();
    if (attackOn && disableAttack && Alive()) {
        disableAttack = false;
        AttackPlay();
    }
}

void SniperEnemyObj::AttackPlay() {
    attackOn = false;
    if (animator != nullptr) {
        PlayState("AttackReady");
    } else if (bodyCollider != nullptr) {
        if (auto* tween = bodyCollider->gameObject()->GetComponent<engine::TweenPosition>()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
}
