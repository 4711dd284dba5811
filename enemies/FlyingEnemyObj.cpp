/*
 * Moves a flyer through sight, leftward flight, dive and climb, mostly by writing its transform
 * while physics keeps its height frozen. Sight starts the flight, animation events start the dive,
 * and the floor, the ground or the character's body ends it in a climb that rearms the
 * attack-range sensor. attackOn is the shared switch: Dive runs and body contact hurts only while
 * it is set. Knockback hands the body to physics for a while, then the settle in Update brings it
 * back to its height.
 */
#include "enemies/FlyingEnemyObj.h"

#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "character/PlayerDecoyObj.h"
#include "client/SoundManager.h"
#include "enemies/EnemyKindsCommon.h"
#include "enemies/EnemySensors.h"
#include "events/AchievementData.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameManager.h"

namespace {

using AttackType = AttackEffectObject::AttackType;
using Constraints = engine::Rigidbody2D::Constraints;

// Seconds waited between two steps of the dive or the climb.
constexpr float kStep = 0.01f;

// Compares the squared length, so pushes shorter than 0.00001 count as none.
bool IsZero(engine::Vector2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }

void SetTrigger(engine::BoxCollider2D* box, bool trigger) {
    if (box != nullptr) box->SetTrigger(trigger);
}

}  // namespace

void FlyingEnemyAtk::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr) return;
    engine::GameObject* object = other->gameObject();
    if (object->tag == "Player") {
        auto* sensor = object->GetComponent<CharacterCollideSensor>();
        CharacterObject* character = sensor != nullptr ? sensor->characterObject : nullptr;
        if (character == nullptr) return;
        // The flyer heads left, so a character to the right of the box is behind it.
        const bool fromBehind = object->transform().position().x > transform().position().x;
        character->CharacterDamaged(userObj, engine::Decimal::FromFloat(power), false, attackType, fromBehind, false);
        if (root != nullptr) root->HitPlayer();
    } else if (object->tag == "PlayerDecoy") {
        PlayerDecoyObj* decoy = object->GetComponent<PlayerDecoyObj>();
        if (decoy == nullptr) decoy = object->GetComponentInParent<PlayerDecoyObj>();
        if (decoy != nullptr) decoy->Damaged();
        // The box goes off after touching a decoy, so one activation cannot strike several; a hit
        // on the character ends the dive through HitPlayer instead.
        gameObject()->SetActive(false);
    }
}

void FlyingEnemyObj::Awake() {
    EnemyObject::Awake();
    RegisterAnimationEvent("AttackStart", [this] { AttackStart(); });
    RegisterAnimationEvent("AttackFinishAniStart", [this] { AttackFinishAniStart(); });
    RegisterAnimationEvent("MoveStop", [this] { MoveStop(); });
    moveOn = attackOn = false;
    PlayState("Idle");
    hit = false;
    moveY = 0;
    outlineIndex = 0;
    outlineOn = false;
    // -1 means no flight sound is playing.
    audioNum = -1;
    outlineColor = {engine::Color{1, 0, 0, 1}, engine::Color{1, 0.1f, 0, 1}, engine::Color{1, 0, 0, 1},
                    engine::Color{1, 0.1f, 0, 1}};
    outlineSize = {20, 20, 20, 20};
}

void FlyingEnemyObj::Init() {
    EnemyObject::Init();
    hit = false;
    moveY = 0;
}

void FlyingEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    enemykinds::SizeSight(*this);
    enemykinds::SizeAttackRange(*this);
    // Read through enemyData because row has been moved from. Update settles to startY and Climb
    // rises to basicHeight, so both must hold the same height.
    startY = basicHeight = enemyData != nullptr ? enemyData->localY : 0;
}

void FlyingEnemyObj::FreeRigidbodyConstraints() {
    // Physics may only push it sideways; dive, climb and settle change the height through the
    // transform.
    enemykinds::Constrain(m_rigidbody, Constraints::FreezePositionY | Constraints::FreezeRotation);
}

void FlyingEnemyObj::Update() {
    // Freezing holds both the flight and the settle; moveY is kept, so the settle goes on after
    // the thaw.
    if (freezeOn) return;
    if (moveOn) {
        transform().SetLocalPosition(transform().localPosition() -
                                     engine::Vector3{moveSpeed * engine::Time::deltaTime(), 0, 0});
    }
    if (moveY == 0) return;
    engine::Vector3 place = transform().localPosition();
    place.y += static_cast<float>(moveY) * 0.05f;
    // Stops exactly on the height instead of swinging around it: with startY 2 and y 1.97 rising,
    // 2.02 is past it, so y becomes 2 and the settle ends.
    if ((moveY > 0 && place.y > startY) || (moveY < 0 && place.y < startY)) {
        place.y = startY;
        moveY = 0;
    }
    transform().SetLocalPosition(place);
}

void FlyingEnemyObj::AttackFinishStart() {
    // The handle is kept so that a launching hit can cancel the pending attack.
    if (Alive() && enemyData != nullptr) delayedAttackCoroutine = StartCoroutine(DelayedAttack(enemyData->attackEndDelay));
}

engine::Routine FlyingEnemyObj::DelayedAttack(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Tested after the wait, since the enemy may have been stopped or killed meanwhile.
    if (!disableAttack && Alive()) {
        attackOn = true;
        PlayState("AttackReady");
    }
}

void FlyingEnemyObj::AttackStart() {
    // Ends a dive still running, as two at once would both move the transform.
    Halt(attackCoroutine);
    if (gameObject()->activeInHierarchy()) attackCoroutine = StartCoroutine(AttackOnDive());
}

engine::Routine FlyingEnemyObj::AttackOnDive() {
    attackOn = true;
    PlayState("AttackReady");
    co_await engine::WaitForSeconds(0.4f);
    if (bodyHitObj != nullptr) {
        bodyHitObj->gameObject()->SetActive(true);
        // finalAtk is read after the wind-up, so a change during those 0.4 seconds counts.
        bodyHitObj->Init({-1, 0, 0}, finalAtk.ToFloat(), {1, 1.5f}, 1, 0);
    }
    // Awaited inside this routine, so StopDive ends the wind-up and the dive alike.
    co_await Dive();
}

engine::Routine FlyingEnemyObj::AttackReadyAniStartEvent(float seconds) {
    PlayState("Idle");
    co_await engine::WaitForSeconds(seconds);
    // A hit or a landing during the wait may have cleared attackOn, which calls the dive off.
    if (!attackOn || !Alive()) co_return;
    attackOn = true;
    PlayState("Attack");
    if (bodyHitObj != nullptr) bodyHitObj->gameObject()->SetActive(true);
    co_await Dive();
}

engine::Routine FlyingEnemyObj::Dive() {
    // If other code clears attackOn, the loop ends without starting a climb; that code must call
    // AttackEnd if one is wanted.
    while (attackOn) {
        transform().SetLocalPosition(transform().localPosition() -
                                     engine::Vector3{0, atkSpeed * engine::Time::deltaTime(), 0});
        if (transform().position().y <= kDiveFloor) {
            // The routine is finishing by itself, so its handle is dropped before the climb
            // begins.
            attackCoroutine = {};
            attackOn = false;
            if (climbs) AttackEnd();
            co_return;
        }
        co_await engine::WaitForSeconds(kStep);
    }
}

void FlyingEnemyObj::AttackEnd() {
    // Only one climb may move the transform at a time.
    Halt(climbCoroutine);
    if (gameObject()->activeInHierarchy()) climbCoroutine = StartCoroutine(Climb());
}

engine::Routine FlyingEnemyObj::Climb() {
    // The body is a trigger during the climb, so it is not held up by solid colliders on the way;
    // it turns solid again at the top.
    SetTrigger(bodyCollider, true);
    if (bodyHitObj != nullptr) bodyHitObj->gameObject()->SetActive(false);
    if (Alive()) PlayState("AttackFinish");
    while (transform().position().y < basicHeight) {
        co_await engine::WaitForSeconds(kStep);
        transform().SetLocalPosition(transform().localPosition() +
                                     engine::Vector3{0, atkSpeed * engine::Time::deltaTime(), 0});
    }
    AttackColliderOff(0);
    const engine::Vector3 at = transform().position();
    // The last step may overshoot, for example to 2.05 for a height of 2, so the exact height is
    // set.
    transform().SetPosition({at.x, basicHeight, 0});
    SetTrigger(bodyCollider, false);
    // AttackRangeCheck switched this sensor off; switching it on again lets it report the
    // character for the next dive.
    if (attackRangeCheckObj != nullptr) attackRangeCheckObj->SetActive(true);
    PlayState("Run");
    climbCoroutine = {};
}

// Leaves attackOn alone; callers that end the attack clear it themselves.
void FlyingEnemyObj::StopDive() { Halt(attackCoroutine); }

void FlyingEnemyObj::StopFlightSound() {
    if (audioNum != -1 && SoundManager::instance != nullptr)
        SoundManager::instance->SoundStop(audioNum, SoundManager::SoundType::SE, kFlightSound);
    audioNum = -1;
}

void FlyingEnemyObj::DamageReaction(AttackType attackType, bool immune, engine::Vector2 knockback) {
    // A hit without knockback leaves the flight, the attack and the sound untouched.
    if (IsZero(knockback)) return;
    StopFlightSound();
    engine::Vector2 push{0, 0};
    bool pushed = false;
    // Launching hits cancel the pending attacks, overturn the flyer and strip its super armour.
    // Plain melee pushes only a flyer already overturned, and other types just stop the sound.
    if (attackType == AttackType::UPPER || attackType == AttackType::JUMPMELEE) {
        if (bodyHitObj != nullptr) bodyHitObj->gameObject()->SetActive(false);
        Halt(attackReadyAniStartEventCoroutine);
        Halt(attackAniStartEventCoroutine);
        Halt(delayedAttackCoroutine);
        OverTurnOn(1, 1, false);
        SwitchSuperArmor(false);
        // An earlier knockback left running would restore armour and gravity in the middle of this
        // one.
        if (!dead) Halt(knockBackCoroutine);
        // Only the sign of the upward part matters: (2, 1) becomes (2.6, 7), and a level or
        // downward push gets no lift.
        push = {1.3f * knockback.x, knockback.y > 0 ? 7.0f : 0.0f};
        pushed = true;
    } else if (attackType == AttackType::MELEE && overTurnOn) {
        push = {1.1f * knockback.x, knockback.y > 0 ? 7.0f : 0.0f};
        pushed = true;
    }
    if (pushed && !dead && gameObject()->activeInHierarchy())
        knockBackCoroutine = StartCoroutine(KnockBackCoroutine(immune, push, false));
}

void FlyingEnemyObj::KnockBack(bool /*immune*/) {
    // The push is fixed at 5 to the right, with the height frozen.
    if (m_rigidbody == nullptr) return;
    m_rigidbody->SetConstraints(Constraints::FreezePositionY | Constraints::FreezeRotation);
    m_rigidbody->SetVelocity({5, 0});
}

engine::Routine FlyingEnemyObj::KnockBackCoroutine(bool /*immune*/, engine::Vector2 knockback, bool /*attackCancel*/) {
    if (!knockbackAbleCheck()) co_return;
    if (bottomColliderObj != nullptr) bottomColliderObj->SetActive(true);
    if (!IsZero(knockback)) {
        StopDive();
        moveOn = false;
        if (m_rigidbody != nullptr) {
            // The height is unfrozen and gravity switched on, so the flyer is thrown in an arc.
            m_rigidbody->SetConstraints(Constraints::FreezeRotation);
            m_rigidbody->SetVelocity(knockback);
            m_rigidbody->SetGravityScale(3);
        }
    }
    knockBackOn = hit = true;
    co_await engine::WaitForSeconds(0.5f);
    knockBackCoroutine = {};
    // An overturned flyer keeps falling with hit still set; GroundEnterCheck takes over when it
    // lands.
    if (overTurnOn) co_return;
    if (bodyHitObj != nullptr) bodyHitObj->gameObject()->SetActive(true);
    SwitchSuperArmor(true);
    if (m_rigidbody != nullptr) {
        m_rigidbody->SetGravityScale(0);
        m_rigidbody->SetVelocity({0, 0});
    }
    if (settles) {
        const float y = transform().localPosition().y;
        // Picks the way back for Update: at 3.1 with startY 2 it is -1, down; exactly on the
        // height it is 0.
        moveY = y > startY ? -1 : (y < startY ? 1 : 0);
    }
    knockBackOn = hit = false;
    moveOn = true;
}

void FlyingEnemyObj::Active() {
    EnemyObject::Active();
    disableAttack = false;
    moveOn = true;
    // Stop zeroed the speed, so it is read from the row again; without a row it stays as it is.
    atkSpeed = enemyData != nullptr ? enemyData->attackSpeed : atkSpeed;
}

void FlyingEnemyObj::Stop() {
    EnemyObject::Stop();
    moveOn = false;
    // Blocks delayed attacks, the attack-finish animation and the recovery on landing until
    // Active. With atkSpeed at 0, the steps of Dive and Climb have no length.
    disableAttack = true;
    atkSpeed = 0;
}

bool FlyingEnemyObj::Dead() {
    enemykinds::CountKill(static_cast<int>(AchievementData::ClearCondition::KILLENEMY5));
    StopFlightSound();
    return EnemyObject::Dead();
}

engine::Routine FlyingEnemyObj::OverTurn(int /*turnCount*/, float /*speed*/) {
    // One turn at speed 1, leaving gravity and the body's scale as they are.
    if (animator != nullptr) animator->SetEnabled(false);
    if (bodyObj != nullptr) co_await enemykinds::TurnBody(bodyObj->transform(), 1, 0.2f, 0.2f, true);
}

void FlyingEnemyObj::TouchCharacter(engine::Collider2D* collider, bool climbBack) {
    GameManager* run = GameManager::instance;
    CharacterObject* character = enemykinds::Character();
    if (run != nullptr && run->GetDashOn()) {
        // A run dash hurts the flyer it passes through, never the character.
        const float attack = character != nullptr ? static_cast<float>(character->GetAtk()) : 0.0f;
        PlayerAttacked(attack, AttackType::NONE, 0, 1, false, {0, 0}, -1);
        return;
    }
    // Touching the flyer hurts only during an attack, and clearing attackOn after the hit keeps
    // one attack from hurting twice.
    if (freezeOn || overTurnOn || !attackOn || character == nullptr) return;
    const bool fromBehind = collider->transform().position().x > transform().position().x;
    character->CharacterDamaged(gameObject(), finalAtk, false, AttackType::MELEE, fromBehind, false);
    attackOn = false;
    StopDive();
    if (climbBack) AttackEnd();
}

void FlyingEnemyObj::ColliderCheck(engine::Collider2D* collider) {
    if (collider == nullptr) return;
    const std::string& tag = collider->gameObject()->tag;
    if (tag == "Player") {
        TouchCharacter(collider, true);
        return;
    }
    if (tag != "Ground" && tag != "Block") return;
    // Ground the feet already stand on is no obstacle for the dive.
    if (enemyGroundCheck != nullptr && enemyGroundCheck->CheckColliderList(collider)) return;
    // Only pieces placed at or below the flyer end the dive; walls and ceilings set higher do not.
    if (collider->transform().position().y <= transform().position().y && attackOn) {
        attackOn = false;
        if (gameObject()->activeInHierarchy()) {
            StopDive();
            AttackEnd();
        }
    }
}

void FlyingEnemyObj::RangeCheck() {
    // Switched off so that one sighting starts the flight once.
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    if (overTurnOn) return;
    MoveStart();
    SwitchSuperArmor(true);
}

void FlyingEnemyObj::AttackRangeCheck() {
    // Only silences the sensor; the dive comes from the AttackStart animation event, and Climb
    // switches the sensor on again.
    if (attackRangeCheckObj != nullptr) attackRangeCheckObj->SetActive(false);
}

void FlyingEnemyObj::GroundEnterCheck() {
    EnemyObject::GroundEnterCheck();
    // Only a landing after a knockback needs the recovery below.
    if (!hit) return;
    if (!disableAttack && m_rigidbody != nullptr) {
        m_rigidbody->SetGravityScale(0);
        const float y = transform().localPosition().y;
        moveY = y > basicHeight ? -1 : (y < basicHeight ? 1 : 0);
        // The flyer moves at 30 percent of its row's speed after such a landing: 2 becomes 0.6.
        if (moveY != 0 && enemyData != nullptr) moveSpeed = enemyData->moveSpeed * 0.3f;
        m_rigidbody->SetVelocity({0, 0});
        knockBackOn = false;
        attackOn = false;
    }
}

void FlyingEnemyObj::MoveStart() {
    SoundManager* sound = SoundManager::instance;
    StopFlightSound();
    audioNum = sound != nullptr ? sound->SoundPlay(SoundManager::SoundType::SE, kFlightSound, false) : -1;
    PlayState("Run");
    moveOn = true;
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    attackOn = false;
    // Update ends this at once for a flyer on its height: one step below startY puts it back
    // there. A flyer higher up sinks to it.
    moveY = -1;
}

void FlyingEnemyObj::MoveStop() {
    moveOn = false;
    // From here body contact hurts, as TouchCharacter needs attackOn.
    attackOn = true;
}

void FlyingEnemyObj::AttackFinishAniStart() {
    if (!disableAttack && Alive()) PlayState("AttackFinish");
}

void FlyingEnemyObj::HitPlayer() {
    // Late contacts of the dive box, after the attack has ended or once overturned, change
    // nothing.
    if (!attackOn || overTurnOn) return;
    attackOn = false;
    Halt(attackReadyAniStartEventCoroutine);
    Halt(attackAniStartEventCoroutine);
    StopDive();
}
