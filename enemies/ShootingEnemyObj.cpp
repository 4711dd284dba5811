/*
 * Fires volleys on a timer for two enemies, one shooting bullets and one throwing physics objects.
 * Sight calls AttackStart, which sets attackOn and back-dates attackTime; Update then asks
 * VolleyDue and plays the attack clip. The projectile itself leaves in Attatk, which the clip
 * calls by its registered event name, so timer and launch are separate steps. SetData fits the
 * clip speed to the attack delay. The thrower's Update also retires thrown objects that are
 * inactive or have fallen too low.
 */
#include "enemies/ShootingEnemyObj.h"

#include "character/CharacterObject.h"
#include "enemies/AttackWarningObj.h"
#include "enemies/EnemyKindsCommon.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyShots.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenPosition.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace {

constexpr engine::Vector3 kMuzzle{-0.5f, 0, 0};

// A volley is due once more than the attack delay has passed on the physics clock.
bool VolleyDue(EnemyObject& enemy) {
    // Returning true uses up the volley, because attackTime restarts from now. A long gap
    // therefore gives one volley and not a burst to catch up.
    if (!enemy.attackOn || engine::Time::fixedTime() - enemy.attackTime <= enemy.attackDelay) return false;
    enemy.attackTime = engine::Time::fixedTime();
    return true;
}

void ReplayBodyTween(EnemyObject& enemy) {
    if (enemy.bodyCollider == nullptr) return;
    if (auto* tween = enemy.bodyCollider->gameObject()->GetComponent<engine::TweenPosition>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

}  // namespace

// --- shooter ---

void ShootingEnemyObj::Awake() {
    EnemyObject::Awake();
    // The string must match the event name in the clip, or the clip plays without launching a
    // shot.
    RegisterAnimationEvent("Attatk", [this] { Attatk(); });
    attackOn = false;
    attackTime = 0;
}

void ShootingEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    enemykinds::SizeSight(*this);
    // A delay of 2.5 s gives a speed of 0.5 and a delay of 1 s gives 2. At 0.5 s or less the
    // division would give an infinite or negative speed, so the fallback is used.
    if (attackDelay > 0.5f) {
        attackAniSpeed = 1 / (attackDelay - 0.5f);
    } else {
        engine::Log::Error("Shooter {}: an attack delay of {} s leaves no time for its clip", enemyUID, attackDelay);
        attackAniSpeed = kFallbackSpeed;
    }
    if (animator != nullptr) animator->SetFloat("AttackSpeed", attackAniSpeed);
    if (attackWarning != nullptr) {
        attackWarning->transform().SetLocalPosition({-0.5f, attackWarning->transform().localPosition().y, 0});
        attackWarning->transform().SetLocalRotation(-atkAngle);
        // An atkRange of 8 gives an offset of -4.5 and a length of 8, so a line centred there runs
        // from -0.5 to -8.5.
        attackWarning->Init({-0.5f * atkRange - 0.5f, 0, 0}, {atkRange, 0.1f, 0});
    }
}

void ShootingEnemyObj::AttackStart() {
    attackOn = true;
    // Back-dating makes the first volley due almost at once. At time 10 with a delay of 2,
    // attackTime becomes 8; the elapsed 2 is not yet more than the delay, so the volley comes on
    // the next physics step.
    attackTime = engine::Time::fixedTime() - attackDelay;
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    if (attackWarning != nullptr) {
        if (CharacterObject* character = enemykinds::Character()) attackWarning->SearchOn(character->gameObject());
    }
}

void ShootingEnemyObj::Active() {
    EnemyObject::Active();
    // Stop sets this parameter to 0, so the row's speed has to be put back. attackTime is left
    // alone: a volley that came due during the stop is played on the next Update.
    if (animator != nullptr) animator->SetFloat("AttackSpeed", attackAniSpeed);
    attackOn = true;
}

void ShootingEnemyObj::Stop() {
    EnemyObject::Stop();
    if (attackWarning != nullptr) attackWarning->SpriteDisable();
    if (animator != nullptr) animator->SetFloat("AttackSpeed", 0);
    attackOn = false;
}

void ShootingEnemyObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    AttackStart();
}

void ShootingEnemyObj::GroundEnterCheck() {
    EnemyObject::GroundEnterCheck();
    if (attackOn && disableAttack && Alive()) {
        // An attack disabled earlier resumes on landing. The flag is cleared first so that the
        // next ground contact does not start another one, and this extra play leaves the volley
        // timer untouched.
        disableAttack = false;
        AttackPlay();
    }
}

void ShootingEnemyObj::Update() {
    if (VolleyDue(*this)) AttackPlay();
}

void ShootingEnemyObj::AttackPlay() {
    if (animator == nullptr) {
        // Without an animator, the body's position tween stands in for the clip.
        ReplayBodyTween(*this);
        return;
    }
    if (attackWarning != nullptr) attackWarning->TweenAlphaStart();
    // The clip starts again for every volley, even when the last one is still playing.
    animator->Play("Attack", 0, 0);
}

void ShootingEnemyObj::Attatk() {
    if (attackWarning != nullptr) attackWarning->SpriteDisable();
    engine::GameObject* shot = enemyshots::Take(*this, attackObj, enemyshots::Kind::BULLET, kMuzzle);
    auto* bullet = shot != nullptr ? shot->GetComponent<EnemyLongAtk>() : nullptr;
    if (bullet == nullptr) return;
    // Direction, damage and owner are all set before ActiveEffect launches the bullet.
    bullet->Init(enemyshots::Direction(atkAngle), finalAtk.ToFloat(), {atkRange, 1}, enemyshots::Speed(*this), atkAngle);
    bullet->userObj = gameObject();
    bullet->SetEnemyObject(this);
    bullet->ActiveEffect();
}

engine::Routine ShootingEnemyObj::AttackWarningOn(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (attackWarning == nullptr) co_return;
    if (attackWarning->spriteObj != nullptr) attackWarning->spriteObj->SetActive(true);
    attackWarning->TweenAlphaStart();
}

// --- thrower ---

void ThrowEnemyObj::Awake() {
    EnemyObject::Awake();
    RegisterAnimationEvent("Attatk", [this] { Attatk(); });
    attackOn = false;
    attackTime = 0;
}

void ThrowEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    enemykinds::SizeSight(*this);
    // A delay of 2 s gives a speed of 2. A delay of zero or less cannot be used as a divisor and
    // takes the shooter's fallback.
    attackAniSpeed = attackDelay > 0 ? 4 / attackDelay : ShootingEnemyObj::kFallbackSpeed;
    if (animator != nullptr) animator->SetFloat("AttackSpeed", attackAniSpeed);
}

void ThrowEnemyObj::AttackStart() {
    attackOn = true;
    attackTime = engine::Time::fixedTime() - attackDelay;
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
}

void ThrowEnemyObj::Active() {
    EnemyObject::Active();
    attackOn = true;
}

void ThrowEnemyObj::Stop() {
    EnemyObject::Stop();
    if (animator != nullptr) animator->SetFloat("AttackSpeed", 0);
    attackOn = false;
}

void ThrowEnemyObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    AttackStart();
}

void ThrowEnemyObj::Update() {
    // Thrown objects that fell out of play, or hit the character, wait to be thrown again.
    for (std::size_t i = 0; i < usedBulletList.size();) {
        engine::GameObject* thrown = usedBulletList[i];
        if (thrown->activeSelf() && thrown->transform().position().y < kRetireY) thrown->SetActive(false);
        if (!thrown->activeSelf()) {
            // The index stays put because DisableBulletObj has to take this entry out of
            // usedBulletList, which moves the next one into its place. If the entry stayed, the
            // loop would not end.
            DisableBulletObj(thrown);
        } else {
            ++i;
        }
    }
    if (VolleyDue(*this)) AttackPlay();
}

void ThrowEnemyObj::AttackPlay() {
    if (animator == nullptr) {
        ReplayBodyTween(*this);
        return;
    }
    animator->Play("Attack", 0, 0);
}

void ThrowEnemyObj::Attatk() {
    engine::GameObject* shot = enemyshots::Take(*this, attackObj, enemyshots::Kind::THROWN, kMuzzle);
    if (shot == nullptr) return;
    const engine::Vector3 d = enemyshots::Direction(atkAngle);
    if (auto* body = shot->GetComponent<engine::Rigidbody2D>()) {
        // A reused object may still carry speed from its last throw, and the impulse adds to
        // whatever is there. With a power of 20, a direction of (-0.6, 0.8) gives an impulse of
        // (-12, 16).
        body->SetVelocity({0, 0});
        body->AddForce({power * d.x, power * d.y}, mode);
    }
    auto* box = shot->GetComponent<EnemyThrowAtk>();
    if (box == nullptr) return;
    box->Init(d, finalAtk.ToFloat(), {atkRange, 1}, enemyshots::Speed(*this), atkAngle);
    box->ActiveEffect();
}
