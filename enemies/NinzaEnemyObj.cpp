/*
 * Runs a leaping enemy whose attack is split between event methods and the per-frame Update.
 * AttackJumpStart freezes the physics body, works out the climbing speed and sets jumpOn; Update
 * then moves the transform by hand until it reaches jumpMaxPosition. There it takes a star,
 * launches it and gives the body back to gravity through AttackLanding. SetData has to run before
 * the first leap, because it sets the height Update climbs to. Hits go through DamageReaction,
 * which starts the push and, for some attack types, halts the pending attack coroutines.
 */
#include "enemies/NinzaEnemyObj.h"

#include "enemies/EnemyKindsCommon.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyShots.h"
#include "events/AchievementData.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using AttackType = AttackEffectObject::AttackType;
using Constraints = engine::Rigidbody2D::Constraints;

constexpr engine::Vector3 kHand{-0.5f, 0.4f, 0};
constexpr float kEscapeDistance = 15;

}  // namespace

void NinzaEnemyObj::Awake() {
    EnemyObject::Awake();
    escapeOn = attackOn = moveOn = attacked = false;
    attackTime = 0;
    attackEffectObjects = {};
}

void NinzaEnemyObj::Init() {
    EnemyObject::Init();
    escapeOn = moveOn = attacked = false;
}

void NinzaEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    // The row has been moved from by now, so enemyData is read instead. With a localY of 1 and the
    // default jumpAddY of 3 the leap tops out at 4, wherever the enemy stands when it jumps.
    if (enemyData != nullptr) jumpMaxPosition = {enemyData->localX, enemyData->localY + jumpAddY, 0};
    enemykinds::SizeSight(*this);
    enemykinds::SizeAttackRange(*this);
    if (animator != nullptr) {
        animator->SetFloat("AttackSpeed", 1);
        animator->SetFloat("AttackReadySpeed", 1);
    }
}

void NinzaEnemyObj::Update() {
    if (jumpOn) {
        if (transform().localPosition().y < jumpMaxPosition.y) {
            const float dt = engine::Time::deltaTime();
            transform().SetLocalPosition(transform().localPosition() +
                                         engine::Vector3{jumpXSpeed * dt, jumpYSpeed * dt, 0});
        } else {
            // A long frame can carry the climb past the top, so y is set back to the exact height
            // before the throw.
            transform().SetLocalPosition({transform().localPosition().x, jumpMaxPosition.y, 0});
            AttackColliderOff(0);
            jumpOn = false;
            // AttackRangeOn must come before AttackShot: it fills slot 0 of attackEffectObjects,
            // which AttackShot launches. With jumpOn already false, this branch runs once per
            // leap.
            AttackRangeOn();
            AttackShot();
            if (attackOn && Alive()) PlayState("AttackFinish");
            AttackLanding();
        }
    }
    if (moveOn) {
        transform().SetLocalPosition(transform().localPosition() +
                                     engine::Vector3{moveSpeed * engine::Time::deltaTime(), 0, 0});
        // With a moveStartX of 2, the run ends once x passes 17.
        if (transform().localPosition().x > moveStartX + kEscapeDistance) Escape();
    }
}

engine::Routine NinzaEnemyObj::AttackAniStartEvent(float seconds) {
    // The leap starts before the wait and is driven by Update, so the length of the wait does not
    // time it.
    AttackJumpStart();
    co_await engine::WaitForSeconds(seconds);
}

void NinzaEnemyObj::AttackJumpStart() {
    enemykinds::PlaySound(kJumpSound);
    jumpOn = true;
    if (m_rigidbody != nullptr) {
        // Update moves the transform directly during the climb, so gravity and collisions must not
        // move the body as well. AttackLanding replaces both settings.
        m_rigidbody->SetGravityScale(0);
        m_rigidbody->SetConstraints(Constraints::FreezeAll);
    }
    if (!atkEffectList.empty() && atkEffectList[0] != nullptr) atkEffectList[0]->gameObject()->SetActive(true);
    // Climbing from y 1 to 4 in 0.4 s gives 7.5 units a second. A time of zero or less cannot be
    // divided by, so the enemy is put at the top and the next Update throws at once.
    if (jumpYTime > 0) {
        jumpYSpeed = (jumpMaxPosition.y - transform().localPosition().y) / jumpYTime;
    } else {
        engine::Log::Error("Ninja {}: a jump time of {} s cannot reach its top", enemyUID, jumpYTime);
        jumpYSpeed = 0;
        const engine::Vector3 place = transform().localPosition();
        transform().SetLocalPosition({place.x, jumpMaxPosition.y, place.z});
    }
    // The device clock runs on the game's clock, so one seed and one data folder give one play.
    engine::Random::Global().Seed(static_cast<uint64_t>(engine::DateTime::Now().Millisecond()));
    if (animator != nullptr) animator->SetFloat("AttackSpeed", 1);
}

void NinzaEnemyObj::AttackRangeOn() {
    enemykinds::PlaySound(kThrowSound);
    engine::GameObject* star = enemyshots::Take(*this, attackObj, enemyshots::Kind::BULLET, kHand);
    // A null is stored too, so after a failed take AttackShot does nothing instead of launching
    // the previous star again.
    attackEffectObjects[0] = star;
    auto* box = star != nullptr ? star->GetComponent<EnemyLongAtk>() : nullptr;
    if (box == nullptr) return;
    const float angle = enemyData != nullptr ? static_cast<float>(enemyData->attackAngle) : atkAngle;
    box->Init(enemyshots::Direction(angle), finalAtk.ToFloat(), {atkRange, 1}, enemyshots::Speed(*this), 0);
    box->SetEnemyObject(this);
    box->userObj = gameObject();
}

void NinzaEnemyObj::AttackShot() {
    engine::GameObject* star = attackEffectObjects[0];
    if (star == nullptr) return;
    if (auto* box = star->GetComponent<EnemyLongAtk>()) box->ActiveEffect();
}

void NinzaEnemyObj::AttackLanding() {
    enemykinds::PlaySound(kLandSound);
    escapeOn = true;
    if (m_rigidbody != nullptr) {
        m_rigidbody->SetGravityScale(2);
        // Y stays free so that the enemy can drop.
        m_rigidbody->SetConstraints(Constraints::FreezePositionX | Constraints::FreezeRotation);
        m_rigidbody->SetVelocity({0.2f, 0});
    }
}

void NinzaEnemyObj::DamageReaction(AttackType attackType, bool immune, engine::Vector2 knockback) {
    attacked = true;
    moveOn = false;
    // An earlier push is stopped first; left running, it would clear knockBackOn in the middle of
    // the new one.
    Halt(knockBackCoroutine);
    if (!dead && gameObject()->activeInHierarchy()) knockBackCoroutine = StartCoroutine(KnockBackCoroutine(immune, knockback, false));
    switch (attackType) {
        case AttackType::MELEE:
        case AttackType::UPPER:
        case AttackType::DOWN:
        case AttackType::SKILL:
            // These types break off the attack in progress. RANGED falls through to the default
            // and leaves the attack running, although the push above still starts.
            Halt(attackReadyAniStartEventCoroutine);
            Halt(attackAniStartEventCoroutine);
            Halt(delayedAttackCoroutine);
            PlayState("Idle");
            break;
        case AttackType::DASH:
            disableAttack = true;
            Stop();
            break;
        default:
            break;
    }
}

engine::Routine NinzaEnemyObj::KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool /*attackCancel*/) {
    if (!knockbackAbleCheck()) {
        co_await engine::WaitForSeconds(immune ? 0.2f : 0.3f);
        co_return;
    }
    if (m_rigidbody != nullptr) {
        // Releases the X freeze set by AttackLanding, which would hold back a sideways push. A
        // zero knockback leaves the velocity as it is.
        m_rigidbody->SetConstraints(Constraints::FreezeRotation);
        m_rigidbody->SetGravityScale(4);
        if (knockback.x != 0 || knockback.y != 0) m_rigidbody->SetVelocity(knockback);
    }
    knockBackOn = true;
    co_await engine::WaitForSeconds(immune ? 0.4f : 0.8f);
    knockBackOn = false;
    SettleAfterPush();
    knockBackCoroutine = {};
}

bool NinzaEnemyObj::Dead() {
    enemykinds::CountKill(static_cast<int>(AchievementData::ClearCondition::KILLENEMY7));
    return EnemyObject::Dead();
}

void NinzaEnemyObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    attackOn = true;
    AttackStart();
}

void NinzaEnemyObj::AttackRangeCheck() { AttackStart(); }

void NinzaEnemyObj::GroundEnterCheck() {
    EnemyObject::GroundEnterCheck();
    if (m_rigidbody != nullptr) m_rigidbody->SetGravityScale(3);
    // Idle is played only after a throw has set escapeOn. Once the enemy is hit, attacked stays
    // set until Init or Awake, so later landings skip this.
    if (escapeOn && !attacked && !moveOn) PlayState("Idle");
}

void NinzaEnemyObj::GroundExitCheck() {
    EnemyObject::GroundExitCheck();
    if (m_rigidbody != nullptr) m_rigidbody->SetConstraints(Constraints::FreezeRotation);
}

void NinzaEnemyObj::Escape() {
    moveOn = false;
    gameObject()->SetActive(false);
}
