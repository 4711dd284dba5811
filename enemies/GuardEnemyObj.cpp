/*
 * A walking melee enemy and the weapon box it swings. RangeCheck sets it walking, and
 * AttackRangeCheck halts it and starts the attack cycle, in which AttackAniStartEvent times the
 * body box while the clip's "AttackPlay" event starts the weapon and its tween. Hits go through
 * DamageReaction, where super armour decides whether the attack breaks, then through
 * KnockBackCoroutine. The cycle restarts from there if the guard is on the ground, or from
 * GroundEnterCheck once it lands.
 */
#include "enemies/GuardEnemyObj.h"

#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "character/PlayerDecoyObj.h"
#include "enemies/EnemyKindsCommon.h"
#include "events/AchievementData.h"
#include "engine/Action.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenRotation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using AttackType = AttackEffectObject::AttackType;
using Constraints = engine::Rigidbody2D::Constraints;

constexpr int kAttackSound = 36;

}  // namespace

void GuardEnemyAtk::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr) return;
    engine::GameObject* object = other->gameObject();
    if (object->tag == "Player") {
        auto* sensor = object->GetComponent<CharacterCollideSensor>();
        CharacterObject* character = sensor != nullptr ? sensor->characterObject : nullptr;
        // The direct lookup serves a sensor that has no character set. A "Player" object without a
        // sensor is ignored.
        if (character == nullptr && sensor != nullptr) character = object->GetComponent<CharacterObject>();
        if (character == nullptr) return;
        const bool fromBehind = character->transform().position().x > transform().position().x;
        character->CharacterDamaged(userObj, engine::Decimal::FromFloat(power), false, attackType, fromBehind, false);
    } else if (object->tag == "PlayerDecoy") {
        PlayerDecoyObj* decoy = object->GetComponent<PlayerDecoyObj>();
        if (decoy == nullptr) decoy = object->GetComponentInParent<PlayerDecoyObj>();
        if (decoy != nullptr) decoy->Damaged();
        // A decoy uses up the swing: the box goes off after touching one, whereas it stays on
        // after hurting the character.
        gameObject()->SetActive(false);
    }
}

void GuardEnemyObj::Awake() {
    EnemyObject::Awake();
    // The clip reaches AttackPlay through this name, so it has to match the event in the
    // animation.
    RegisterAnimationEvent("AttackPlay", [this] { AttackPlay(); });
    if (attackTween != nullptr) attackTween->AddOnFinished(engine::Action([this] { AttackTweenEnd(); }));
    attackOn = false;
    attackTime = 0;
}

void GuardEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    enemykinds::SizeSight(*this);
    enemykinds::SizeAttackRange(*this);
    enemykinds::ResetAttackSpeeds(*this);
    moveOn = attackOn = false;
    // Set both ways, so a guard given a lighter row loses the armour of a heavy one.
    superArmorOn = weight == Weight::HEAVY;
}

void GuardEnemyObj::Update() {
    if (!moveOn || stop) return;
    transform().SetLocalPosition(transform().localPosition() -
                                 engine::Vector3{moveSpeed * engine::Time::deltaTime(), 0, 0});
}

engine::Routine GuardEnemyObj::AttackAniStartEvent(float seconds) {
    AttackOn(0);
    // The body box is open for at most 0.1 seconds, while the whole wait stays at the given
    // length: 0.5 splits into 0.1 open and 0.4 closed, and 0.05 keeps it open throughout.
    if (seconds > 0.1f) {
        co_await engine::WaitForSeconds(0.1f);
        AttackColliderOff(0);
        co_await engine::WaitForSeconds(seconds - 0.1f);
    } else {
        co_await engine::WaitForSeconds(seconds);
        AttackColliderOff(0);
    }
    if (attackOn && Alive()) PlayState("AttackFinish");
}

void GuardEnemyObj::AttackReady() {
    if (!attackOn || !Alive()) return;
    enemykinds::PlaySound(kAttackSound);
    PlayState("Attack");
}

engine::Routine GuardEnemyObj::DelayedAttack(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    AttackStart();
}

void GuardEnemyObj::BodyAttackEnd() { PlayState("Idle"); }

void GuardEnemyObj::BreakAttack() {
    Halt(attackReadyAniStartEventCoroutine);
    Halt(attackAniStartEventCoroutine);
    Halt(delayedAttackCoroutine);
    Halt(attackRetryCoroutine);
    PlayState("Idle");
    // The halted AttackAniStartEvent can no longer close the body box itself, so it is closed
    // here.
    AttackColliderOff(0);
}

void GuardEnemyObj::DamageReaction(AttackType attackType, bool immune, engine::Vector2 knockback) {
    const bool heavy = weight == Weight::HEAVY;
    switch (attackType) {
        case AttackType::NONE:
            if (heavy) knockback = {0, 0};
            break;
        case AttackType::MELEE:
        case AttackType::RANGED:
        case AttackType::SKILL:
        case AttackType::UPPER:
        case AttackType::DOWN:
            // Weight and armour act apart: a heavy guard is not pushed, while superArmorOn alone
            // decides whether the attack goes on.
            if (heavy) knockback = {0, 0};
            if (!superArmorOn) BreakAttack();
            break;
        case AttackType::DASH:
            disableAttack = true;
            Stop();
            break;
        default:
            break;
    }
    // Halted first, so an older push cannot end in the middle of the new one and clear
    // knockBackOn.
    Halt(knockBackCoroutine);
    if (!dead) knockBackCoroutine = StartCoroutine(KnockBackCoroutine(immune, knockback, false));
}

engine::Routine GuardEnemyObj::KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool /*attackCancel*/) {
    if (!knockbackAbleCheck()) {
        co_await engine::WaitForSeconds(immune ? 0.2f : 0.3f);
        co_return;
    }
    if (m_rigidbody != nullptr) m_rigidbody->SetConstraints(Constraints::FreezeRotation);
    if (bottomColliderObj != nullptr) bottomColliderObj->SetActive(false);
    // A zero push, as a heavy guard gets from most hits, leaves the velocity untouched; the rest
    // of the routine still runs.
    if (m_rigidbody != nullptr && (knockback.x != 0 || knockback.y != 0)) m_rigidbody->SetVelocity(knockback);
    knockBackOn = true;
    co_await engine::WaitForSeconds(immune ? 0.2f : 0.4f);
    knockBackOn = false;
    if (m_rigidbody != nullptr) {
        if (disableAttack) m_rigidbody->SetVelocity({0, 0});
        m_rigidbody->SetConstraints(Constraints::FreezeRotation);
    }
    // A guard still in the air skips this; GroundEnterCheck starts its retry on landing if
    // attackOn is still set.
    if (isGround) {
        if (m_rigidbody != nullptr) m_rigidbody->SetVelocity({0, 0});
        if (!disableAttack) {
            // Old waits go before the retry starts, or two attack cycles would run side by side.
            Halt(attackReadyAniStartEventCoroutine);
            Halt(attackAniStartEventCoroutine);
            Halt(delayedAttackCoroutine);
            PlayState("Idle");
            if (!dead) attackRetryCoroutine = StartCoroutine(AttackRetry());
        }
    }
    knockBackCoroutine = {};
}

bool GuardEnemyObj::Dead() {
    enemykinds::CountKill(static_cast<int>(AchievementData::ClearCondition::KILLENEMY1));
    return EnemyObject::Dead();
}

void GuardEnemyObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    MoveStart();
}

void GuardEnemyObj::AttackRangeCheck() {
    if (attackRangeCheckObj != nullptr) attackRangeCheckObj->SetActive(false);
    // The walk ends before the attack begins, so Update does not slide the guard forward during
    // its swing.
    moveOn = false;
    attackOn = true;
    AttackStart();
}

void GuardEnemyObj::GroundEnterCheck() {
    EnemyObject::GroundEnterCheck();
    if (attackOn && Alive()) {
        disableAttack = false;
        if (!dead && gameObject()->activeInHierarchy()) attackRetryCoroutine = StartCoroutine(AttackRetry());
    }
}

void GuardEnemyObj::MoveStart() {
    // With a speed of 0 the guard stays in place, as Update moves it only while moveOn is set.
    moveOn = moveSpeed > 0;
    PlayState("Run");
}

void GuardEnemyObj::AttackPlay() {
    if (attackObj == nullptr) return;
    attackObj->SetActive(true);
    if (auto* box = attackObj->GetComponent<GuardEnemyAtk>()) box->Init({0, 1, 0}, finalAtk.ToFloat(), {atkRange, 1}, 0, 0);
    if (attackTween != nullptr) {
        // A finished tween rests at its end, so it is rewound for each swing to start from the
        // beginning.
        attackTween->ResetToBeginning();
        attackTween->PlayForward();
    }
}

void GuardEnemyObj::AttackTweenEnd() {
    // Hides the tween's own object when the swing is over; AttackPlay activates attackObj again
    // for the next one.
    if (attackTween != nullptr) attackTween->gameObject()->SetActive(false);
}
