/*
 * Gives the stand enemy its ground-exit rule and the sting its behaviour: hurting on touch, being
 * flipped, sliding and dying. A sting starts under super armour; a rising or jumping attack strips
 * it, flips the body and starts the slide, and a melee hit slides it again once flipped. The
 * slide, DeadKnockBack, and the ordinary knock-back are separate routines that share the body's
 * velocity and knockBackOn. Collisions decide what a moving sting does: a wall to its right stops
 * it, and ordinary enemies it meets are flipped and thrown. attackOn doubles as the mark that it
 * has not died yet.
 */
#include "enemies/StandEnemyObj.h"

#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyDrops.h"
#include "enemies/EnemyKindsCommon.h"
#include "enemies/EnemySensors.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameManager.h"

namespace {

using AttackType = AttackEffectObject::AttackType;
using Constraints = engine::Rigidbody2D::Constraints;

constexpr int kDeathSound = 35;
constexpr int kHitSound = 162;
constexpr int kStingSound = 163;

}  // namespace

void StandEnemyObj::GroundExitCheck() {
    isGround = false;
    runOn = false;
}

void StingEnemyObj::Awake() {
    EnemyObject::Awake();
    attackTime = 0;
    outlineIndex = 0;
    outlineOn = false;
    outlineColor = {engine::Color{1, 0, 0, 1}, engine::Color{1, 0.1f, 0, 1}, engine::Color{1, 0, 0, 1},
                    engine::Color{1, 0.1f, 0, 1}};
    outlineSize = {20, 20, 20, 20};
    // Its body box only tells it of a touch; the sting's own rules hurt.
    if (bodyHitObj != nullptr) bodyHitObj->bodyAttack = true;
    SwitchSuperArmor(true);
}

void StingEnemyObj::Init() {
    EnemyObject::Init();
    // Put on again here because a rising or jumping attack takes the armour off.
    SwitchSuperArmor(true);
}

void StingEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    // Dead switches the body box off, so new data switches it back on; attackOn below likewise
    // lets Dead do its work again.
    if (bodyHitObj != nullptr) bodyHitObj->gameObject()->SetActive(true);
    moveOn = false;
    attackOn = true;
}

void StingEnemyObj::Sting(CharacterObject* character) {
    if (character != nullptr)
        character->CharacterDamaged(gameObject(), atk, false, AttackType::NONE, false, false);
}

void StingEnemyObj::BodyAttack() {
    if (!overTurnOn) Sting(enemykinds::Character());
}

// Each kick begins the slide afresh. The old routine is halted first, or two would set the
// velocity and the older would clear knockBackOn in the middle of the newer slide. On an inactive
// object the old slide ends and no new one starts.
void StingEnemyObj::RestartSlide() {
    Halt(deadKnockBackCoroutine);
    if (gameObject()->activeInHierarchy()) deadKnockBackCoroutine = StartCoroutine(DeadKnockBack());
}

bool StingEnemyObj::PlayerAttacked(float damage, AttackType attackType, int damageType, int hitCount, bool magic,
                                   engine::Vector2 knockback, int debuffUid) {
    if (goOut) return true;
    // The armour goes first, so the base class handles this very hit with it already off.
    if (attackType == AttackType::UPPER || attackType == AttackType::JUMPMELEE) SwitchSuperArmor(false);
    if (EnemyObject::PlayerAttacked(damage, attackType, damageType, hitCount, magic, knockback, debuffUid)) return true;
    // A refused hit kicks a dead sting.
    if (!knockBackOn && !superArmorOn) RestartSlide();
    return false;
}

void StingEnemyObj::DamageReaction(AttackType attackType, bool immune, engine::Vector2 knockback) {
    if (attackType == AttackType::MELEE) {
        // Melee does not flip it: while upright it gets just the sound and the knock-back below.
        if (overTurnOn) RestartSlide();
    } else if (attackType == AttackType::UPPER || attackType == AttackType::JUMPMELEE) {
        SwitchSuperArmor(false);
        OverTurnOn(1, 1, false);
        RestartSlide();
    }
    Halt(knockBackCoroutine);
    enemykinds::PlaySound(kHitSound);
    if (!dead) knockBackCoroutine = StartCoroutine(KnockBackCoroutine(immune, knockback, false));
}

engine::Routine StingEnemyObj::KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool /*attackCancel*/) {
    // When it may not be knocked back the routine only waits, 0.2 s if immune and 0.3 s if not,
    // and leaves velocity and knockBackOn untouched.
    if (!knockbackAbleCheck()) {
        co_await engine::WaitForSeconds(immune ? 0.2f : 0.3f);
        co_return;
    }
    if (m_rigidbody != nullptr) m_rigidbody->SetConstraints(Constraints::FreezeRotation);
    if (bottomColliderObj != nullptr) bottomColliderObj->SetActive(false);
    if (m_rigidbody != nullptr && (knockback.x != 0 || knockback.y != 0)) m_rigidbody->SetVelocity({knockback.x, 0});
    knockBackOn = true;
    co_await engine::WaitForSeconds(immune ? 0.2f : 0.8f);
    knockBackOn = false;
    if (m_rigidbody != nullptr) {
        if (disableAttack) m_rigidbody->SetVelocity({0, m_rigidbody->velocity().y});
        m_rigidbody->SetConstraints(Constraints::FreezeRotation);
        if (isGround) m_rigidbody->SetVelocity({0, 0});
    }
    knockBackCoroutine = {};
}

engine::Routine StingEnemyObj::DeadKnockBack() {
    if (m_rigidbody != nullptr) {
        m_rigidbody->SetConstraints(Constraints::FreezeRotation);
        m_rigidbody->SetGravityScale(4);
        m_rigidbody->SetVelocity({0, 0});
    }
    if (bottomColliderObj != nullptr) bottomColliderObj->SetActive(false);
    knockBackOn = true;
    const float start = engine::Time::fixedTime();
    while (engine::Time::fixedTime() - start < 1) {
        // The sideways speed is set again each frame so that friction cannot wear it down, while
        // the vertical speed is kept for gravity to work on. At 20 units a second for one second
        // the slide covers about 20 units if nothing stops it.
        if (m_rigidbody != nullptr) m_rigidbody->SetVelocity({kSlideSpeed, m_rigidbody->velocity().y});
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(0.4f);
    knockBackOn = false;
    if (m_rigidbody != nullptr) m_rigidbody->SetVelocity({2, 0});
    deadKnockBackCoroutine = {};
}

bool StingEnemyObj::Dead() {
    // The first death clears attackOn, so a second call returns at once and the enemy is not
    // reported or rewarded twice.
    if (!attackOn) return true;
    attackOn = false;
    if (bodyHitObj != nullptr) bodyHitObj->gameObject()->SetActive(false);
    Halt(knockBackCoroutine);
    dead = deadHit = true;
    if (GameManager* run = GameManager::instance) {
        enemydrops::EnemyDead(*run, *this);
        run->EnemyDeadEffectOn(transform().position());
        run->RemoveEnemyList(this);
    }
    enemykinds::PlaySound(kDeathSound);
    DropDeadReward();
    // Killed with the armour still on, it plays the death animation; with the armour off it is
    // flipped and sent sliding instead.
    if (superArmorOn) {
        DeadAnimationOn();
    } else {
        OverTurnOn(1, 1, true);
        RestartSlide();
    }
    return true;
}

void StingEnemyObj::CollisionCheck(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other == nullptr) return;
    if (other->tag == "Player") {
        if (overTurnOn) return;
        enemykinds::PlaySound(kStingSound);
        auto* sensor = other->GetComponent<CharacterCollideSensor>();
        Sting(sensor != nullptr ? sensor->characterObject : enemykinds::Character());
        return;
    }
    if (other->tag != "Ground" && other->tag != "Block") return;
    if (enemyGroundCheck == nullptr || !enemyGroundCheck->gameObject()->activeSelf()) return;
    if (enemyGroundCheck->CheckColliderList(collision.collider)) return;
    // Ground whose origin lies lower than the sting's counts as floor, not wall, and does not stop
    // the slide.
    if (other->transform().position().y < transform().position().y) return;
    runOn = false;
    // The slide is halted before the speed changes, or its next frame would set 20 again. A halted
    // routine does not reach its own reset, so knockBackOn is cleared here.
    if (knockBackOn) Halt(deadKnockBackCoroutine);
    knockBackOn = false;
    // A normal of exactly -1 in x means the surface faces left: a wall on the sting's right. The
    // sting loses its sideways speed and is pushed back to the left.
    if (collision.contactCount > 0 && collision.GetContact(0).normal.x == -1 && m_rigidbody != nullptr) {
        m_rigidbody->SetVelocity({0, m_rigidbody->velocity().y});
        m_rigidbody->AddForce({-10, 0}, engine::Rigidbody2D::ForceMode::Impulse);
    }
}

void StingEnemyObj::ColliderCheck(engine::Collider2D* collider) {
    if (collider == nullptr || collider->gameObject()->tag != "Enemy" || !overTurnOn) return;
    if (m_rigidbody == nullptr || m_rigidbody->velocity().x == 0) return;
    auto* sensor = collider->gameObject()->GetComponent<EnemyCollideSensor>();
    EnemyObject* other = sensor != nullptr ? sensor->enemyObject : nullptr;
    if (other == nullptr || other == this) return;
    enemykinds::PlaySound(kStingSound);
    // A boss gets the sound but is neither flipped nor thrown.
    if (other->IsBoss()) return;
    other->OverTurnOn(1, 1, false);
    if (hitEffect != nullptr) {
        hitEffect->SetActive(true);
        if (auto* particles = hitEffect->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    other->AddForce({6, 7, 0});
}

void StingEnemyObj::GroundEnterCheck() {
    if (m_rigidbody != nullptr) m_rigidbody->SetConstraints(Constraints::FreezeRotation);
    isGround = true;
}
