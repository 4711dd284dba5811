/*
 * Two airborne enemies built as overrides on EnemyObject. The shooter runs a cycle:
 * AttackReadyAniStart begins the wind-up wait, AttackReady plays the "Attack" clip, and
 * AttackAniStartEvent fires and later plays the finish clip. A hit enters through DamageReaction,
 * which may break that cycle, and goes on to KnockBackCoroutine, which sets moveY so that Update
 * floats the shooter back to startY, then starts AttackRetry. The bomb has no cycle: RangeCheck
 * starts its flight and its marker, Update carries it left while moveOn is set, and
 * AttackRangeCheck spends it. Since Stop can fall in the middle of a wait, the shooter's clip
 * steps test attackOn before they play.
 */
#include "enemies/FlyingShootingEnemyObj.h"

#include "character/CharacterObject.h"
#include "enemies/AppearWarning.h"
#include "enemies/EnemyKindsCommon.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyShots.h"
#include "events/AchievementData.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Screen.h"
#include "run/GameManager.h"

namespace {

using AttackType = AttackEffectObject::AttackType;
using Constraints = engine::Rigidbody2D::Constraints;

constexpr engine::Vector3 kMuzzle{-0.5f, 0, 0};
constexpr int kBombSightSound = 43;
constexpr int kBombInViewSound = 44;
constexpr int kBombSound = 45;

// Compares the squared length, which saves a square root: anything shorter than 0.00001 counts as
// no push.
bool IsZero(engine::Vector2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }

}  // namespace

// --- flying shooter ---

void FlyingShootingEnemyObj::Awake() {
    EnemyObject::Awake();
    attackOn = false;
    attackTime = 0;
    moveY = 0;
    attackReady = false;
}

// Repeats the resets of Awake, so a wind-up or a drift home left from before does not carry over
// into the new start.
void FlyingShootingEnemyObj::Init() {
    EnemyObject::Init();
    attackOn = false;
    attackTime = 0;
    moveY = 0;
    attackReady = false;
}

void FlyingShootingEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    enemykinds::SizeSight(*this);
    enemykinds::SizeAttackRange(*this);
    // Set after the base has read the row, so both attack clips end up at rate 1.
    attackAniSpeed = attackFinishAniSpeed = 1;
    if (animator != nullptr) {
        animator->SetFloat("AttackSpeed", 1);
        animator->SetFloat("AttackFinishSpeed", 1);
    }
    // The height Update floats back to after a knock-back; without a row it is 0.
    startY = enemyData != nullptr ? enemyData->localY : 0;
}

void FlyingShootingEnemyObj::Update() {
    // moveY is the direction home: 1 up, -1 down, 0 at rest. A frozen or stopped shooter keeps its
    // direction and goes on once released.
    if (moveY == 0 || freezeOn || stop) return;
    engine::Vector3 place = transform().localPosition();
    place.y += static_cast<float>(moveY) * 0.05f;
    // Overshooting snaps to startY and ends the drift. With startY 2 and y at 1.97 going up, the
    // step gives 2.02, so y becomes 2 and moveY 0. Landing exactly on startY passes this test, and
    // the next step snaps it back.
    if ((moveY > 0 && place.y > startY) || (moveY < 0 && place.y < startY)) {
        place.y = startY;
        moveY = 0;
    }
    transform().SetLocalPosition(place);
}

void FlyingShootingEnemyObj::AttackReadyAniStart() {
    // A wind-up clip passing its event again starts no second wait.
    if (attackReady) return;
    attackReady = true;
    if (attackOn && Alive()) attackReadyAniStartEventCoroutine = StartCoroutine(AttackReadyAniStartEvent(attackDelay));
}

// The shot leaves before the wait, which only times the finish clip. Clearing attackReady here
// lets the next wind-up start its own wait.
engine::Routine FlyingShootingEnemyObj::AttackAniStartEvent(float seconds) {
    Attack();
    attackReady = false;
    co_await engine::WaitForSeconds(seconds);
    if (attackOn && Alive()) PlayState("AttackFinish");
}

void FlyingShootingEnemyObj::AttackReady() {
    if (attackOn && Alive()) PlayState("Attack");
}

// Nothing is tested after the wait. DamageReaction cancels a pending attack by halting
// delayedAttackCoroutine, so the routine has to be started through that handle.
engine::Routine FlyingShootingEnemyObj::DelayedAttack(float seconds) {
    PlayState("Idle");
    co_await engine::WaitForSeconds(seconds);
    AttackStart();
}

engine::Routine FlyingShootingEnemyObj::AttackRetry() {
    // The freeze is tested only at the start: a frozen shooter gives up the retry without waiting.
    if (freezeOn) co_return;
    PlayState("Idle");
    co_await engine::WaitForSeconds(attackEndDelay);
    AttackStart();
}

void FlyingShootingEnemyObj::Attack() {
    enemykinds::PlaySound(kShotSound);
    engine::GameObject* shot = enemyshots::Take(*this, attackObj, enemyshots::Kind::BULLET, kMuzzle);
    auto* bullet = shot != nullptr ? shot->GetComponent<EnemyLongAtk>() : nullptr;
    // No bullet, or one without an EnemyLongAtk, ends the attack here; the shot sound has already
    // been started.
    if (bullet == nullptr) return;
    bullet->Init(enemyshots::Direction(atkAngle), finalAtk.ToFloat(), {atkRange, 1}, enemyshots::Speed(*this), atkAngle);
    // The owner is set before ActiveEffect, so the bullet already knows who fired it when its
    // effect begins.
    bullet->SetEnemyObject(this);
    bullet->userObj = gameObject();
    bullet->ActiveEffect();
}

void FlyingShootingEnemyObj::DamageReaction(AttackType attackType, bool immune, engine::Vector2 knockback) {
    // The hit may halt the wind-up wait, and with the flag still up AttackReadyAniStart would
    // refuse to begin another.
    attackReady = false;
    if (attackType == AttackType::DASH) {
        disableAttack = true;
        Stop();
    }
    // An older knock-back left running would wake during the new one and zero its velocity early.
    Halt(knockBackCoroutine);
    engine::Vector2 push;
    bool cancel = false;
    // A downward hit drives the shooter down at 2, whatever lift the hit carried, and breaks the
    // attack even when attacks are disabled.
    if (attackType == AttackType::DOWN) {
        push = {knockback.x, -2};
        cancel = true;
    } else if (disableAttack) {
        push = knockback;
        cancel = attackType == AttackType::MELEE || attackType == AttackType::RANGED || attackType == AttackType::UPPER ||
                 attackType == AttackType::SKILL;
    } else if (attackType == AttackType::RANGED) {
        push = {knockback.x, 0};
        cancel = true;
    } else {
        // Other hits double the sideways push and level the lift to 2 or 0: a knock-back of {1.5,
        // 4} becomes {3, 2}, and {1.5, -1} becomes {3, 0}.
        push = {2 * knockback.x, knockback.y > 0 ? 2.0f : 0.0f};
        cancel = attackType == AttackType::MELEE || attackType == AttackType::UPPER || attackType == AttackType::SKILL;
    }
    if (cancel) {
        // All four attack handles are halted before "Idle" plays; a wait left alive could play an
        // attack clip over it.
        Halt(attackReadyAniStartEventCoroutine);
        Halt(attackAniStartEventCoroutine);
        Halt(delayedAttackCoroutine);
        Halt(attackRetryCoroutine);
        PlayState("Idle");
    }
    if (!dead && gameObject()->activeInHierarchy()) knockBackCoroutine = StartCoroutine(KnockBackCoroutine(immune, push, false));
}

void FlyingShootingEnemyObj::KnockBack(bool /*immune*/) {
    if (m_rigidbody == nullptr) return;
    m_rigidbody->SetConstraints(Constraints::FreezePositionY | Constraints::FreezeRotation);
    m_rigidbody->SetVelocity({5, 0});
}

engine::Routine FlyingShootingEnemyObj::KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool /*attackCancel*/) {
    const float wait = immune ? 0.2f : 0.3f;
    if (!knockbackAbleCheck()) {
        co_await engine::WaitForSeconds(wait);
        co_return;
    }
    if (m_rigidbody != nullptr) {
        m_rigidbody->SetConstraints(Constraints::FreezeRotation);
        // A zero push leaves the present velocity alone instead of setting it to zero; the hit is
        // still marked below.
        if (!IsZero(knockback)) m_rigidbody->SetVelocity(knockback);
    }
    knockBackOn = hit = true;
    co_await engine::WaitForSeconds(wait);
    if (m_rigidbody != nullptr) m_rigidbody->SetVelocity({0, 0});
    const float y = transform().localPosition().y;
    // Picks the way home: at y 3 with startY 2 it is -1, at y 1 it is 1, at y 2 it is 0. A stopped
    // shooter stays where the push left it.
    moveY = stop ? 0 : (y > startY ? -1 : (y < startY ? 1 : 0));
    knockBackOn = false;
    if (isGround && m_rigidbody != nullptr) {
        m_rigidbody->SetConstraints(Constraints::FreezeAll);
        m_rigidbody->SetVelocity({0, 0});
    }
    knockBackCoroutine = {};
    // The retry follows hits that did not break the attack as well, so the shooter goes through
    // "Idle" and attackEndDelay after each completed knock-back.
    if (!dead) attackRetryCoroutine = StartCoroutine(AttackRetry());
}

void FlyingShootingEnemyObj::TimeStop(bool value) {
    EnemyObject::TimeStop(value);
    // Shots already fired are held and released together with their owner.
    for (engine::GameObject* bullet : usedBulletList) {
        if (auto* box = bullet->GetComponent<EnemyLongAtk>()) box->Stop(value);
    }
}

void FlyingShootingEnemyObj::Active() {
    EnemyObject::Active();
    attackOn = true;
}

void FlyingShootingEnemyObj::Stop() {
    EnemyObject::Stop();
    attackOn = false;
}

bool FlyingShootingEnemyObj::Dead() {
    enemykinds::CountKill(static_cast<int>(AchievementData::ClearCondition::KILLENEMY3));
    return EnemyObject::Dead();
}

void FlyingShootingEnemyObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
}

void FlyingShootingEnemyObj::AttackRangeCheck() {
    // Must be up before AttackStart, because the wind-up wait and the "Attack" clip both depend on
    // it.
    attackOn = true;
    if (attackRangeCheckObj != nullptr) attackRangeCheckObj->SetActive(false);
    AttackStart();
}

// --- flying bomb ---

float FlyingBombEnemyObj::EdgeX() { return static_cast<float>(engine::Screen::width() / 200); }

void FlyingBombEnemyObj::Awake() {
    EnemyObject::Awake();
    moveOn = attackOn = false;
    PlayState("Idle");
    hit = false;
    appearWarningOn = false;
    SwitchSuperArmor(true);
}

void FlyingBombEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    // Without a row the speed already held is kept.
    moveSpeed = enemyData != nullptr ? enemyData->moveSpeed : moveSpeed;
    enemykinds::SizeSight(*this);
}

void FlyingBombEnemyObj::Update() {
    // This gate covers the marker too: while a push holds the bomb, the marker stays even if the
    // bomb is already inside the edge.
    if (!moveOn) return;
    transform().SetLocalPosition(transform().localPosition() -
                                 engine::Vector3{moveSpeed * engine::Time::deltaTime(), 0, 0});
    if (appearWarningOn && transform().position().x < EdgeX()) {
        // Cleared at once, so the in-view sound and the marker's removal happen once per sighting.
        appearWarningOn = false;
        enemykinds::PlaySound(kBombInViewSound);
        AppearWarning::Off(appearWarning);
        appearWarning = nullptr;
    }
}

void FlyingBombEnemyObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    MoveStart();
    enemykinds::PlaySound(kBombSightSound);
    // The marker takes the bomb's height at the moment of sighting and stands one unit inside the
    // edge at which Update removes it.
    appearWarning = AppearWarning::On(EdgeX() - 1, transform().position().y, 0);
    appearWarningOn = true;
}

void FlyingBombEnemyObj::MoveStart() {
    moveOn = true;
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
}

void FlyingBombEnemyObj::AttackRangeCheck() {
    if (disableAttack) return;
    CharacterObject* character = enemykinds::Character();
    // A dashing character is not hurt: the bomb bursts and leaves 0.1 seconds later. Otherwise it
    // hurts the character, if there is one, and is switched off at once.
    if (character != nullptr && character->dashOn) {
        if (bombEffect != nullptr) {
            enemykinds::PlaySound(kBombSound);
            bombEffect->SetActive(true);
            if (auto* particles = bombEffect->GetComponent<engine::ParticleSystem>()) particles->Play();
        }
        StartCoroutine(DelayedInactive(0.1f));
        PlayState("Attack");
        return;
    }
    if (character != nullptr) {
        // True once the bomb is left of the character: with the character at x 2 and the bomb at
        // 1, the hit comes from behind.
        const bool fromBehind = character->transform().position().x > transform().position().x;
        character->CharacterDamaged(gameObject(), finalAtk, false, AttackType::MELEE, fromBehind, false);
    }
    if (GameManager* run = GameManager::instance) run->RemoveEnemyList(this);
    gameObject()->SetActive(false);
}

void FlyingBombEnemyObj::DamageReaction(AttackType attackType, bool immune, engine::Vector2 knockback) {
    if (!dead) Halt(knockBackCoroutine);
    if (dead) return;
    // DOWN is tested before immunity, so an immune bomb is still given that push. It adds 3
    // sideways and drops the vertical part: {2, -4} becomes {5, 0}.
    const engine::Vector2 push = attackType == AttackType::DOWN ? engine::Vector2{knockback.x + 3, 0}
                                 : immune                      ? engine::Vector2{0, 0}
                                                               : knockback;
    if (gameObject()->activeInHierarchy()) knockBackCoroutine = StartCoroutine(KnockBackCoroutine(immune, push, false));
}

void FlyingBombEnemyObj::KnockBack(bool /*immune*/) {
    if (m_rigidbody == nullptr) return;
    m_rigidbody->SetConstraints(Constraints::FreezePositionY | Constraints::FreezeRotation);
    m_rigidbody->SetVelocity({5, 0});
}

engine::Routine FlyingBombEnemyObj::KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool /*attackCancel*/) {
    if (!knockbackAbleCheck()) co_return;
    if (bottomColliderObj != nullptr) bottomColliderObj->SetActive(true);
    if (!disableAttack && m_rigidbody != nullptr)
        m_rigidbody->SetConstraints(Constraints::FreezePositionY | Constraints::FreezeRotation);
    // Only a real push interrupts the flight; with a zero push moveOn is left alone and the bomb
    // flies on through the hit.
    if (!IsZero(knockback)) {
        moveOn = false;
        if (m_rigidbody != nullptr) m_rigidbody->SetVelocity(knockback);
    }
    knockBackOn = hit = true;
    co_await engine::WaitForSeconds(immune ? 0.2f : 0.3f);
    knockBackOn = false;
    if (m_rigidbody != nullptr) {
        if (!disableAttack) {
            // Flight resumes although the body is frozen on the next line, because Update moves
            // the bomb by writing its position, not through its velocity.
            moveOn = true;
            m_rigidbody->SetConstraints(Constraints::FreezeAll);
            m_rigidbody->SetVelocity({0, 0});
        }
        if (isGround) {
            m_rigidbody->SetConstraints(Constraints::FreezeAll);
            m_rigidbody->SetVelocity({0, 0});
        }
    }
    knockBackCoroutine = {};
}

void FlyingBombEnemyObj::Active() {
    EnemyObject::Active();
    disableAttack = false;
    moveOn = true;
}

void FlyingBombEnemyObj::Stop() {
    EnemyObject::Stop();
    // Besides ending the flight, this makes AttackRangeCheck do nothing until Active lifts it.
    disableAttack = true;
    moveOn = false;
}
