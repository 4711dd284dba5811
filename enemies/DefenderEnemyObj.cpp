/*
 * Runs an enemy that guards behind a shield, strikes in range and loses the shield after enough
 * hits. Sight leads to DefenceOn, and PlayerAttacked wears down defenceCount until DefenceOff ends
 * the guard, the strikes and the immunities together. attackOn gates the strikes, and the routines
 * check it again after waiting. The broken shield acts on its own: it moves under the stage, hurts
 * other enemies on contact and goes back to its defender after AutoOff.
 */
#include "enemies/DefenderEnemyObj.h"

#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyKindsCommon.h"
#include "events/AchievementData.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameManager.h"
#include "run/StageRoot.h"

namespace {

using AttackType = AttackEffectObject::AttackType;
using Constraints = engine::Rigidbody2D::Constraints;

// True for a vector shorter than 0.00001, so rounding leftovers count as no push.
bool IsZero(engine::Vector2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }

}  // namespace

// --- shield ---

void DefenderEnemyShieldObj::Awake() {
    if (rigidbody == nullptr) rigidbody = GetComponent<engine::Rigidbody2D>();
}

void DefenderEnemyShieldObj::ShieldBreak() {
    auto& random = engine::Random::Global();
    const float x = random.Range(11.0f, 14.0f);
    const float y = random.Range(10.0f, 13.0f);
    // Carried along until it breaks, the shield falls free only once thrown.
    if (rigidbody != nullptr) {
        rigidbody->SetBodyType(engine::Rigidbody2D::BodyType::Dynamic);
        rigidbody->AddForce({x, y}, engine::Rigidbody2D::ForceMode::Impulse);
    }
    // A routine needs an active object, which is why the defender activates the shield before
    // breaking it.
    if (gameObject()->activeInHierarchy()) StartCoroutine(AutoOff(2));
}

engine::Routine DefenderEnemyShieldObj::AutoOff(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (rigidbody != nullptr) {
        // The throw's speed is cleared, so the next throw starts from rest.
        rigidbody->SetVelocity({0, 0});
        rigidbody->SetBodyType(engine::Rigidbody2D::BodyType::Kinematic);
    }
    // Back under its defender, so the same shield can serve again.
    if (defenderEnemyObj != nullptr) transform().SetParent(&defenderEnemyObj->transform(), false);
    gameObject()->SetActive(false);
}

void DefenderEnemyShieldObj::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || other->gameObject()->tag != "Enemy") return;
    auto* sensor = other->gameObject()->GetComponent<EnemyCollideSensor>();
    // Without the owner check the shield would hit the very defender it breaks away from.
    if (sensor == nullptr || sensor->enemyObject == defenderEnemyObj) return;
    const CharacterObject* character = enemykinds::Character();
    // A third of the character's attack, cut to a whole number: 100 gives 33.
    const int damage = character != nullptr ? character->GetFinalAtk() / 3 : 0;
    sensor->PlayerAttacked(static_cast<float>(damage), AttackType::NONE, 0, 1, false, false, -1, {0, 0});
}

// --- defender ---

void DefenderEnemyObj::Awake() {
    EnemyObject::Awake();
    // Ties the animation event of that name to the method; the two names must match for the call
    // to come.
    RegisterAnimationEvent("DefenceActive", [this] { DefenceActive(); });
    attackOn = false;
    attackTime = 0;
    defenceOn = false;
    superArmorOn = false;
}

void DefenderEnemyObj::Init() {
    EnemyObject::Init();
    defenceOn = false;
    defenceCount = 0;
    superArmorOn = false;
}

void DefenderEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    // Init sets the count to 0, so this must follow it. A count of 0 means the first guarded hit
    // breaks the shield.
    defenceCount = enemyData != nullptr ? enemyData->defenceCount : 0;
    enemykinds::SizeSight(*this);
    enemykinds::SizeAttackRange(*this);
    enemykinds::ResetAttackSpeeds(*this);
    attackOn = false;
}

engine::Routine DefenderEnemyObj::AttackAniStartEvent(float seconds) {
    AttackOn(0);
    co_await engine::WaitForSeconds(seconds);
    AttackColliderOff(0);
    // The guard may have broken or the enemy died during the wait; then the finishing state must
    // not replace the one playing.
    if (attackOn && Alive()) PlayState("AttackFinish");
}

void DefenderEnemyObj::AttackReady() {
    if (!attackOn || !Alive()) return;
    enemykinds::PlaySound(kAttackSound);
    PlayState("Attack");
}

void DefenderEnemyObj::BodyAttack() {
    if (defenceOn) PlayState("Hurt");
}

// The guard can break while the hurt state plays, so the state to go on with is chosen only at its
// end.
void DefenderEnemyObj::BodyAttackEnd() { PlayState(defenceOn ? "Idle" : "DefenceEnd"); }

// Covers the delay before a strike, its preparation and the strike itself, so none left running
// resumes the attack once the guard is gone.
void DefenderEnemyObj::StopAttackRoutines() {
    Halt(attackReadyAniStartEventCoroutine);
    Halt(attackAniStartEventCoroutine);
    Halt(delayedAttackCoroutine);
}

bool DefenderEnemyObj::PlayerAttacked(float damage, AttackType attackType, int damageType, int hitCount, bool magic,
                                      engine::Vector2 knockback, int debuffUid) {
    // The base handles the hit first, with the immunities still set, so the hit that breaks the
    // guard is itself still met by it.
    const bool taken = EnemyObject::PlayerAttacked(damage, attackType, damageType, hitCount, magic, knockback, debuffUid);
    // A dash breaks a raised guard whatever the count, and stops the strikes even when no guard is
    // up.
    if (attackType == AttackType::DASH) {
        if (defenceOn) {
            enemykinds::PlaySound(kGuardSound);
            enemykinds::PlaySound(kBreakSound);
            defenceCount = 0;
            DefenceOff();
        }
        StopAttackRoutines();
        return taken;
    }
    // A frozen defender shows no guard and its shield does not wear.
    if (!defenceOn || freezeOn) return taken;
    if (GameManager* run = GameManager::instance) {
        engine::Vector3 at = transform().position();
        at.y += 1.5f;
        run->ShowDamageString(at, "Guard", 0);
    }
    if (defendEffect != nullptr) {
        defendEffect->SetActive(true);
        if (auto* particles = defendEffect->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    // One call costs one point, whatever hitCount says. From a count of 2, a hit of another type
    // leaves 2, a melee hit leaves 1 with the guard sound, and the next melee hit leaves 0 and
    // breaks the shield.
    if (attackType == AttackType::MELEE || attackType == AttackType::UPPER || attackType == AttackType::JUMPMELEE ||
        attackType == AttackType::ADDITIONAL) {
        --defenceCount;
    }
    if (defenceCount < 1) {
        enemykinds::PlaySound(kBreakSound);
        DefenceOff();
    } else {
        enemykinds::PlaySound(kGuardSound);
    }
    return taken;
}

void DefenderEnemyObj::DamageReaction(AttackType /*attackType*/, bool immune, engine::Vector2 knockback) {
    // An earlier push is halted first, or its end could zero the velocity of the new one.
    if (!knockBackCoroutine.IsNone() && !dead) Halt(knockBackCoroutine);
    if (dead) return;
    // On the ground the push is stronger but has no lift: (4, 3) becomes (5.2, 0). In the air it
    // stays as given.
    const engine::Vector2 push = isGround ? engine::Vector2{1.3f * knockback.x, 0} : knockback;
    if (gameObject()->activeInHierarchy()) knockBackCoroutine = StartCoroutine(KnockBackCoroutine(immune, push, false));
}

engine::Routine DefenderEnemyObj::KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool /*attackCancel*/) {
    if (!knockbackAbleCheck()) {
        co_await engine::WaitForSeconds(immune ? 0.2f : 0.3f);
        co_return;
    }
    // Frees the position, which a constraint such as the one KnockBack sets would hold; only
    // rotation stays locked.
    if (m_rigidbody != nullptr) m_rigidbody->SetConstraints(Constraints::FreezeRotation);
    if (bottomColliderObj != nullptr) bottomColliderObj->SetActive(false);
    if (IsZero(knockback)) co_return;
    if (m_rigidbody != nullptr) m_rigidbody->SetVelocity(knockback);
    knockBackOn = true;
    co_await engine::WaitForSeconds(0.4f);
    knockBackOn = false;
    // DefenceOff sets disableAttack, so after a broken guard the push ends in a standstill.
    if (m_rigidbody != nullptr && disableAttack) m_rigidbody->SetVelocity({0, 0});
    SettleAfterPush();
    // Cleared so that the next hit does not halt a routine that has already ended.
    knockBackCoroutine = {};
}

void DefenderEnemyObj::KnockBack(bool /*immune*/) {
    if (m_rigidbody == nullptr) return;
    m_rigidbody->SetConstraints(Constraints::FreezePositionY | Constraints::FreezeRotation);
    m_rigidbody->SetVelocity({5, 0});
}

void DefenderEnemyObj::Active() {
    EnemyObject::Active();
    attackOn = true;
}

void DefenderEnemyObj::Stop() {
    EnemyObject::Stop();
    attackOn = false;
}

bool DefenderEnemyObj::Dead() {
    enemykinds::CountKill(static_cast<int>(AchievementData::ClearCondition::KILLENEMY2));
    return EnemyObject::Dead();
}

void DefenderEnemyObj::RangeCheck() {
    // Switched off so that one sighting raises the guard once.
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    DefenceOn();
}

void DefenderEnemyObj::AttackRangeCheck() {
    if (attackRangeCheckObj != nullptr) attackRangeCheckObj->SetActive(false);
    attackOn = true;
    // On an inactive object attackOn is set but no strike is scheduled.
    if (gameObject()->activeInHierarchy()) delayedAttackCoroutine = StartCoroutine(DelayedAttack(attackDelay));
}

void DefenderEnemyObj::DefenceOn() {
    defenceOn = true;
    PlayState("DefenceReady");
    // Set at once, without waiting for the animation event that calls DefenceActive, so a hit
    // while the shield is being raised is guarded too.
    physicalImmune = magicImmune = true;
}

void DefenderEnemyObj::DefenceActive() { physicalImmune = magicImmune = true; }

void DefenderEnemyObj::DefenceOff() {
    AttackColliderOff(0);
    PlayState("DefenceEnd");
    physicalImmune = magicImmune = false;
    superArmorOn = false;
    UpdateOutline(false);
    // From here hits are no longer guarded, and BodyAttackEnd goes to DefenceEnd instead of Idle.
    defenceOn = false;
    attackOn = false;
    disableAttack = true;
    if (m_rigidbody != nullptr) m_rigidbody->SetGravityScale(3);
    ShieldBreak();
    StopAttackRoutines();
}

void DefenderEnemyObj::ShieldBreak() {
    if (shieldObj == nullptr) return;
    if (GameManager* run = GameManager::instance) {
        // Moved under the stage root before the throw, so the shield does not follow the
        // defender's own movement. Without a run or a stage root it keeps its parent.
        if (StageRoot* root = run->TheStageRoot()) shieldObj->transform().SetParent(&root->transform(), true);
    }
    shieldObj->gameObject()->SetActive(true);
    shieldObj->ShieldBreak();
}
