// The character's own actions: the basic attack and the hit box switches of its clips, the jump
// with its count, the dash with its contact hits, the rush, the landing crash, the rest after a
// down attack and the input lock after a fall. With a weapon scheme the hit box switches are the
// weapon's; the character's own hit boxes serve a character without one.
#include "buffs/BuffData.h"
#include "buffs/StageBuffEffectObject.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/DashObj.h"
#include "character/EffectObj.h"
#include "character/FrontSensor.h"
#include "character/PlayerShortAtk.h"
#include "character/SkillObject.h"
#include "character/WeaponObj.h"
#include "client/CameraShake.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Templates.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/BlockObject.h"
#include "run/StageRoot.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kSwordAura = static_cast<int>(BuffData::EFFECT::SWORDAURA);
constexpr int kAgility = static_cast<int>(BuffData::EFFECT::AGILITY);
constexpr int kDamageTypeNone = 0;
constexpr int kDamageTypeCritical = 1;
constexpr int kNoDebuff = -1;
constexpr engine::Vector3 kRight{1, 0, 0};  // every hit box of the character faces the running direction

// The air hit boxes are taller than the ground one, 3.6 against 3.2. Only the width varies,
// through SwordAuraWidth.
constexpr float kGroundBoxHeight = 3.2f;
constexpr float kAirBoxHeight = 3.6f;
// Both down swings write this speed straight into the velocity, so the fall has the same pace
// whether the character was rising or sinking before.
constexpr float kDownSwingSpeed = -15;
constexpr float kDownSwingGravity = 3;
const Vector3 kUpperBoxPlace{0.2f, 1.2f, 0};
const Vector3 kFrontBoxPlace{2, 1, 0};
const Vector3 kBasicBoxOffset{0.55f, 0, 0};
const Vector3 kUpperParticleScale{0.6f, 0.3f, 0.3f};
constexpr float kUpperParticleTime = 0.3f;

bool Active(const AttackEffectObject* box) { return box && box->gameObject()->activeSelf(); }

void SwitchOn(AttackEffectObject* box) {
    if (box) box->gameObject()->SetActive(true);
}

void SwitchOff(AttackEffectObject* box) {
    if (box) box->gameObject()->SetActive(false);
}

// Index of the first switched-off hit box, or -1.
int FirstInactive(const std::vector<AttackEffectObject*>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Null entries are passed over, not reported as free, so a returned index can be used on
        // the list without another null check.
        if (boxes[i] && !boxes[i]->gameObject()->activeSelf()) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared values

int CharacterObject::AttackSum() const { return GetFinalAtk(); }

// More than a getter: it fires the aura's effect for this swing and then reads the overlap, so
// call it once per swing. An overlap of 2 gives a width of 3 + 0.5 * 2 = 4; without an aura object
// the width stays 3.
float CharacterObject::SwordAuraWidth(int index) {
    engine::GameObject* object = BuffObject(kSwordAura);
    auto* aura = object ? object->GetComponent<StageBuffEffectObject>() : nullptr;
    if (!aura) return 3;
    aura->BuffEffect(index);
    return 3 + 0.5f * static_cast<float>(aura->overlap);
}

// Rolls anew on each call, so take the factor once per hit and keep it. The optional out parameter
// tells the caller how the roll went.
float CharacterObject::CriticalFactor(bool* critical) const {
    const bool roll = CheckCritical();
    if (critical) *critical = roll;
    return roll ? GetCritialDatameEfficient() : 1.0f;
}

bool CharacterObject::CheckDashCoolTime() const { return Now() - lastDash > dashDelay; }

// Compares with the plain attackDelay, while Attack shortens the delay by the speed bonus first.
// The comparison is strict: at exactly the delay the answer is still no.
bool CharacterObject::CheckAttackCoolTime() const { return Now() - lastAttack > attackDelay; }

// ---------------------------------------------------------------------------------------------
// The basic attack

int CharacterObject::CheckInactiveEffect() const { return FirstInactive(atkEffectList); }

// -1 means that the list holds no free bullet, either because it is empty or because its bullets
// are all switched on.
int CharacterObject::CheckBulletEffect() const { return FirstInactive(bulletList); }

// Takes a switched-off box from atkEffectList or instantiates one more, then aims, powers and
// starts it. The list therefore grows only when no box is free, and AttackOn(int) uses the same
// list by index.
void CharacterObject::Attack() {
    if (!control || opening || stiffOn || fallInputDelayOn) return;
    if (runHooks && !runHooks->DashAttackFinish()) return;
    isGuard = false;
    atkSpdUp = buffAtkSpd > 0 ? buffAtkSpd : 1;
    const float speedUp = atkSpdUp + static_cast<float>(furyAtkSpd * furyLevel);
    // The speed bonus is a percentage cut of the delay. With attackDelay 0.5, buffAtkSpd 20 and a
    // fury share of 10, speedUp is 30 and the wait is 0.5 * 0.7 = 0.35. Without a buff atkSpdUp is
    // still 1, which cuts one percent.
    if (!(Now() - lastAttack > attackDelay * (1 - speedUp / 100))) return;
    // A refused attack of a character that neither runs nor fights still spends its turn.
    lastAttack = Now();
    if (!run && !moveOn && !bossOn) return;
    isAttack = true;

    AttackEffectObject* box = nullptr;
    const int index = CheckInactiveEffect();
    if (index == -1) {
        // The box becomes a sibling of the character. That is why the character's localPosition
        // can be used for it below, and why the box does not follow the character afterwards.
        engine::GameObject* parent = transform().parent() ? transform().parent()->gameObject() : nullptr;
        engine::Application* app = engine::Application::Current();
        engine::GameObject* made = app && !atkPrefab.empty() ? app->templates().Instantiate(atkPrefab, parent) : nullptr;
        box = made ? made->GetComponent<AttackEffectObject>() : nullptr;
        // The back pointer is needed only once, on creation, since a box taken from the list again
        // keeps it.
        if (auto* swing = dynamic_cast<PlayerShortAtk*>(box)) swing->characterObject = this;
        if (box) atkEffectList.push_back(box);
    } else {
        box = atkEffectList[static_cast<size_t>(index)];
    }
    if (box) {
        box->transform().SetLocalScale({1, 1, 1});
        box->transform().SetLocalPosition(transform().localPosition() + kBasicBoxOffset);
        if (index != -1) SwitchOn(box);
        // The critical roll is made once for the whole swing, and the cast below drops the
        // fraction: 151.5 becomes 151.
        const float power = CriticalFactor() * static_cast<float>(AttackSum());
        box->Init(kRight, static_cast<int>(power), {atkRange, 1}, atkSpeed, 0);
        box->ActiveEffect();
    }
    // A swing tapped while the last one's clip still plays starts it over: playing it on would
    // spend the cool-down without a swing.
    if (m_Anim) m_Anim->Play("Attack", -1, 0);
}

// ---------------------------------------------------------------------------------------------
// Hit box switches of the attack and jump clips

void CharacterObject::AttackOn(int index) {
    // With a weapon the call ends here, so neither the aura width nor the character's own boxes
    // are touched twice for one clip event.
    if (weaponObj) {
        weaponObj->AttackOn(index);
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= atkEffectList.size() || !atkEffectList[static_cast<size_t>(index)]) return;
    const float width = SwordAuraWidth(index);
    AttackEffectObject* box = atkEffectList[static_cast<size_t>(index)];
    // attackEffectPos may be shorter than the box list; a box without an entry keeps the place it
    // has.
    if (static_cast<size_t>(index) < attackEffectPos.size()) box->transform().SetLocalPosition(attackEffectPos[static_cast<size_t>(index)]);
    SwitchOn(box);
    // Clip coefficient, attack and critical factor multiply: 1.5 * 100 * 2 gives 300. The product
    // is cut to a whole number when it is handed to Init.
    const float power = meleeAttackCoefficient * static_cast<float>(AttackSum()) * CriticalFactor();
    box->Init(kRight, static_cast<int>(power), {width, kGroundBoxHeight}, atkSpeed * 0.5f, 0);
    box->ActiveEffect();
}

void CharacterObject::AttackOn() {
    if (weaponObj) {
        weaponObj->AttackOn();
        return;
    }
    AttackOn(0);
}

void CharacterObject::AttackOff(int index) {
    if (weaponObj) {
        weaponObj->AttackOff(index);
        return;
    }
    StageRoot* stage = Stage();
    // The stage goes back to running before the index is looked at, so a bad index still ends the
    // attack's move mode. A backstep in progress is left alone, because it would otherwise be cut
    // short.
    if (stage && stage->GetMoveType() != StageRoot::MOVETYPE::BACKSTEP) stage->SetMoveMode(StageRoot::MOVETYPE::RUN);
    if (index >= 0 && static_cast<size_t>(index) < atkEffectList.size()) SwitchOff(atkEffectList[static_cast<size_t>(index)]);
}

// Starts the down swing. It first ends an upper or front attack still in the air, so their boxes
// do not hit along with this one. The fall is forced even when jumpAtkEffect is missing, and the
// raised gravity scale stays until other code writes gravityScale back.
void CharacterObject::JumpAttackOn() {
    if (weaponObj) {
        weaponObj->JumpAtk1On();
        return;
    }
    if (Active(jumpUpperAtkEffect)) jumpUpperAtkEffect->Inactive();
    if (Active(jumpFrontAtkEffect)) jumpFrontAtkEffect->Inactive();
    if (m_rigidbody) {
        m_rigidbody->SetVelocity({0, kDownSwingSpeed});
        m_rigidbody->SetGravityScale(kDownSwingGravity);
    }
    if (!jumpAtkEffect) return;
    SwitchOn(jumpAtkEffect);
    const float width = SwordAuraWidth(1);
    const float power = jumpAttackCoefficient * static_cast<float>(AttackSum()) * CriticalFactor();
    jumpAtkEffect->Init(kRight, static_cast<int>(power), {width, kAirBoxHeight}, atkSpeed * 0.5f, 0);
    jumpAtkEffect->ActiveEffect();
}

// The same forced fall and power as JumpAttackOn, but with its own box and without ending the
// upper and front attacks.
void CharacterObject::JumpAttack2On() {
    if (weaponObj) {
        weaponObj->JumpAtk2On();
        return;
    }
    if (m_rigidbody) {
        m_rigidbody->SetVelocity({0, kDownSwingSpeed});
        m_rigidbody->SetGravityScale(kDownSwingGravity);
    }
    if (!jumpAtk2Effect) return;
    SwitchOn(jumpAtk2Effect);
    const float width = SwordAuraWidth(1);
    const float power = jumpAttackCoefficient * static_cast<float>(AttackSum()) * CriticalFactor();
    jumpAtk2Effect->Init(kRight, static_cast<int>(power), {width, kAirBoxHeight}, atkSpeed * 0.5f, 0);
    jumpAtk2Effect->ActiveEffect();
}

void CharacterObject::JumpUpperAttackOn() {
    if (weaponObj) {
        weaponObj->JumpUpperAtkOn();
        return;
    }
    // Undoes a raised or zeroed gravity scale from an earlier action, so that the upper attack
    // moves under the normal one.
    if (m_rigidbody) m_rigidbody->SetGravityScale(gravityScale);
    if (!jumpUpperAtkEffect) return;
    jumpUpperAtkEffect->transform().SetLocalPosition(kUpperBoxPlace);
    SwitchOn(jumpUpperAtkEffect);
    // One hit carries a third of the attack: a coefficient of 1 and an attack of 300 give 100
    // without a critical. The size is fixed at 4 by 3, so the sword aura is neither asked nor
    // fired here.
    const float power = upperAttackCoefficient * CriticalFactor() * static_cast<float>(AttackSum()) / 3;
    jumpUpperAtkEffect->Init(kRight, static_cast<int>(power), {4, 3}, atkSpeed, 0);
    jumpUpperAtkEffect->ActiveEffect();
}

void CharacterObject::JumpFrontAttackOn() {
    if (weaponObj) {
        weaponObj->JumpFrontAtkOn();
        return;
    }
    if (Active(jumpUpperAtkEffect)) jumpUpperAtkEffect->Inactive();
    // Set before the box is checked, so the flag follows the clip even for a character without a
    // front box. JumpFrontAttackOff clears it.
    jumpFrontAttackOn = true;
    if (!jumpFrontAtkEffect) return;
    jumpFrontAtkEffect->transform().SetLocalPosition(kFrontBoxPlace);
    SwitchOn(jumpFrontAtkEffect);
    const float width = SwordAuraWidth(1);
    const float power = jumpAttackCoefficient * static_cast<float>(AttackSum()) * CriticalFactor();
    jumpFrontAtkEffect->Init(kRight, static_cast<int>(power), {width, kAirBoxHeight}, atkSpeed * 0.5f, 0);
    jumpFrontAtkEffect->ActiveEffect();
}

void CharacterObject::JumpAttackOff() { SwitchOff(jumpAtkEffect); }

void CharacterObject::JumpAttack2Off() { SwitchOff(jumpAtk2Effect); }

void CharacterObject::JumpUpperAttackOff() {
    if (weaponObj) {
        weaponObj->JumpUpperAtkOff();
        return;
    }
    // Inactive is called only on a box that is still on, since JumpAttackOn or JumpFrontAttackOn
    // may have ended it already.
    if (Active(jumpUpperAtkEffect)) jumpUpperAtkEffect->Inactive();
    if (m_rigidbody) m_rigidbody->SetGravityScale(gravityScale);
    // The flags, the stored input and nowAction are cleared together, so that nothing of the
    // finished upper attack is left for the next action.
    actionOn = preInputOn = cancelInputOn = false;
    preInput = INPUT::NONE;
    nowAction = NOWACTION::NONE;
}

void CharacterObject::JumpFrontAttackOff() {
    if (weaponObj) {
        weaponObj->JumpFrontAtkOff();
        return;
    }
    // One test decides both the stage's move mode and nowAction, so the two agree. An upward speed
    // of 2 continues as an upper attack; 0, a fall or a missing rigidbody returns to running.
    const bool rising = m_rigidbody && m_rigidbody->velocity().y > 0;
    if (StageRoot* stage = Stage()) stage->SetMoveMode(rising ? StageRoot::MOVETYPE::UPPERATTACK : StageRoot::MOVETYPE::RUN);
    if (Active(jumpFrontAtkEffect)) jumpFrontAtkEffect->Inactive();
    jumpFrontAttackOn = false;
    nowAction = rising ? NOWACTION::UPPER : NOWACTION::NONE;
    if (m_rigidbody) m_rigidbody->SetGravityScale(gravityScale);
}

// ---------------------------------------------------------------------------------------------
// The jump

void CharacterObject::Jump() {
    if (!control || opening || stiffOn || rest || fallInputDelayOn) return;
    if (runHooks && (!runHooks->DashAttackFinish() || runHooks->RunStopped())) return;
    // A dash lends one extra jump. With JumpCount 2 and no buff, counts 0 and 1 jump and count 2
    // becomes a down attack, but during a dash count 2 still jumps.
    if (currentJumpCount < JumpCount + buffJumpCount + (dashOn ? 1 : 0)) prefromJump();
    else DownAttack();
}

// Carries out a jump that Jump has already allowed; it checks no limit itself. A dash keeps its
// own clip, so the jump clip plays only outside one.
void CharacterObject::prefromJump() {
    if (!dashOn) PlayState("Jump");
    isGuard = false;
    if (currentJumpCount == 0) {
        if (isGrounded) {
            if (m_rigidbody) m_rigidbody->SetGravityScale(gravityScale);
        } else {
            // A jump out of a fall counts as the second.
            currentJumpCount = 1;
        }
    }
    // The agility row's power is in hundredths of the value passed on: 50 becomes 0.5.
    if (auto it = characterBuffDic.find(kAgility); it != characterBuffDic.end() && it->second) {
        InvincibleOn(static_cast<float>(it->second->power) / 100.0f, -1);
    }
    if (m_rigidbody) {
        // The old speed is wiped before the impulse, so a jump made while falling fast gets the
        // same lift as one made at the top.
        m_rigidbody->SetVelocity({0, 0});
        // Read after the correction above, so a jump out of a fall is also a weak one: a jumpForce
        // of 10 gives an impulse of 5.
        const float force = currentJumpCount > 0 ? jumpForce * 0.5f : jumpForce;
        m_rigidbody->AddForce({0, force}, engine::Rigidbody2D::ForceMode::Impulse);
    }
    OnceJumpRayCheck = true;
    // Ground state and count change last, because the steps above need their values from before
    // this jump.
    isGrounded = false;
    ++currentJumpCount;
}

// ---------------------------------------------------------------------------------------------
// Dash and rush

bool CharacterObject::DashStart(int dashCount) {
    // A running dash may be extended without waiting. Otherwise the cool-down counts from the end
    // of the last dash, as DashStop writes lastDash. A refusal leaves a running attack untouched.
    if (!dashOn && !(Now() - lastDash > dashDelay)) return false;
    AllAttackOff();
    dashOn = true;
    if (dashObject) dashObject->DashOn(dashCount);
    PlayState("Dash");
    // The contact lists are not filled during a dash, so nothing is hit twice.
    for (const engine::Handle<EnemyCollideSensor>& handle : enemyCollideSensorList) {
        if (EnemyCollideSensor* sensor = handle.Get()) {
            // Contact damage is the plain atk, without the buffs in AttackSum and without a
            // critical roll.
            sensor->PlayerAttacked(atk, AttackType::NONE, kDamageTypeNone, 1, false, false, kNoDebuff, {0, 0});
        }
    }
    for (const engine::Handle<BlockObject>& handle : breakBlockCollideSensorList) {
        // Block kinds other than BreakBlockObj fail the cast and stay whole.
        if (auto* block = dynamic_cast<BreakBlockObj*>(handle.Get())) block->BreakBlock();
    }
    // Emptied once the contacts are served, so that extending the dash does not hit the same ones
    // again.
    enemyCollideSensorList.clear();
    breakBlockCollideSensorList.clear();
    if (m_rigidbody) m_rigidbody->SetVelocity({0, 0});
    return true;
}

void CharacterObject::DashStop() {
    if (m_rigidbody) m_rigidbody->SetGravityScale(gravityScale);
    lastDash = Now();
    dashOn = false;
    if (dashObject) dashObject->DashOff();
}

// Hits the enemies the front sensor lists during a dash. Each listed object gets its own critical
// roll, with a fixed factor of 1.5: an attack of 100 deals 300, or 450 on a critical.
void CharacterObject::BlockedEnemyDash() {
    if (!dashOn || !frontSensor) return;
    // A copy: a hit may change what the sensor lists.
    const std::vector<engine::GameObject*> blocking = frontSensor->CollideEnemyList;
    for (engine::GameObject* object : blocking) {
        const bool critical = CheckCritical();
        const float power = (critical ? 1.5f : 1.0f) * static_cast<float>(AttackSum()) * 3;
        if (auto* sensor = object ? object->GetComponent<EnemyCollideSensor>() : nullptr) {
            sensor->PlayerAttacked(static_cast<int>(power), AttackType::DASH,
                                   critical ? kDamageTypeCritical : kDamageTypeNone, 1, false, false, kNoDebuff, {20, 0});
        }
    }
}

// Takes the body out of normal physics for the rush: a trigger does not push against others, and a
// kinematic body without gravity does not fall. There is no wait inside, so the switches are set
// in one step. RushEnd must follow to undo them.
engine::Routine CharacterObject::RushStart() {
    if (m_rigidbody) m_rigidbody->SetVelocity({0, 0});
    rushOn = true;
    if (m_CapsulleCollider) m_CapsulleCollider->SetTrigger(true);
    if (m_rigidbody) {
        m_rigidbody->SetKinematic(true);
        m_rigidbody->SetVelocity({0, 0});
        m_rigidbody->SetGravityScale(0);
    }
    co_return;
}

// Gives the body back to physics. The velocity is zeroed last, after kinematic is off, so no speed
// from the rush is carried into the run.
void CharacterObject::RushEnd() {
    if (m_rigidbody) m_rigidbody->SetKinematic(false);
    if (m_CapsulleCollider) m_CapsulleCollider->SetTrigger(false);
    if (m_rigidbody) m_rigidbody->SetGravityScale(gravityScale);
    rushOn = false;
    if (m_rigidbody) m_rigidbody->SetVelocity({0, 0});
}

void CharacterObject::RushFinish() {
    if (weaponObj) weaponObj->RushFinish();
}

// ---------------------------------------------------------------------------------------------
// Landing crash, rest and the fall lock

engine::Routine CharacterObject::CrashAttackOn(float duration) {
    SwitchOn(crashAtkEffect);
    if (jumpAtkParticle) {
        jumpAtkParticle->gameObject()->SetActive(true);
        jumpAtkParticle->Play();
    }
    // The box is on for exactly this wait; the particle is started but not switched off here.
    co_await engine::WaitForSeconds(duration);
    SwitchOff(crashAtkEffect);
}

// Holds the stage still for the given seconds. While rest is true, Jump refuses its input; Attack
// does not look at it.
engine::Routine CharacterObject::Rest(float seconds) {
    if (StageRoot* stage = Stage()) {
        stage->MoveStop();
        stage->SetMoveMode(StageRoot::MOVETYPE::STOP);
    }
    rest = true;
    co_await engine::WaitForSeconds(seconds);
    // Looked up after the wait, so it reflects who stands ahead now. With a boss or an enemy there
    // the stage stays stopped, but rest ends in either case.
    const bool enemyAhead = frontSensor && !frontSensor->CollideEnemyList.empty();
    if (!bossOn && !enemyAhead) {
        if (StageRoot* stage = Stage()) {
            stage->MoveStart();
            stage->SetMoveMode(StageRoot::MOVETYPE::RUN);
        }
    }
    rest = false;
}

// Ends the wait only. The lines after it in Rest do not run, so the caller has to clear rest and
// set the stage moving itself.
void CharacterObject::StopRestCoroutine() {
    if (!restCoroutine.IsNone()) StopCoroutine(restCoroutine);
}

// While the flag is up, Attack and Jump refuse input; DashStart does not check it.
engine::Routine CharacterObject::FallInputDelay(float seconds) {
    fallInputDelayOn = true;
    co_await engine::WaitForSeconds(seconds);
    fallInputDelayOn = false;
}

// As with the rest, a stopped wait leaves fallInputDelayOn as it was, and the caller has to clear
// it.
void CharacterObject::StopFallInputDelayCoroutine() {
    if (!fallInputDelayCoroutine.IsNone()) StopCoroutine(fallInputDelayCoroutine);
}

// ---------------------------------------------------------------------------------------------
// Upper attack hit particles

void CharacterObject::JumpUpperAtkParticleOn(Vector3 position) {
    EffectObj* effect = nullptr;
    if (!jumpUpperAtkParticleEffectList.empty()) {
        effect = jumpUpperAtkParticleEffectList.front();
        // An effect leaves the list while it plays, so two hits in quick succession never share
        // one. AddJumpUpperAtkParticleList puts it back.
        jumpUpperAtkParticleEffectList.erase(jumpUpperAtkParticleEffectList.begin());
    } else {
        engine::Application* app = engine::Application::Current();
        engine::GameObject* root = runHooks ? runHooks->StageRoot() : nullptr;
        engine::GameObject* made = app && !jumpUpperAtkParticleEffect.empty()
                                       ? app->templates().Instantiate(jumpUpperAtkParticleEffect, root)
                                       : nullptr;
        effect = made ? made->GetComponent<EffectObj>() : nullptr;
        // Only a new effect needs the scale; one taken from the list keeps it.
        if (effect) effect->transform().SetLocalScale(kUpperParticleScale);
    }
    if (!effect) return;
    effect->transform().SetPosition(position);
    // The object is switched on before its particle and its timer start, as both run on the effect
    // itself.
    effect->gameObject()->SetActive(true);
    effect->Init(this);
    effect->PlayParticle();
    effect->StartCoroutine(effect->OffTimer(kUpperParticleTime));
}

// Takes a finished effect back for reuse. Duplicates are not filtered, so hand each one in once
// per use, or two hits would share it.
void CharacterObject::AddJumpUpperAtkParticleList(EffectObj* effect) {
    if (effect) jumpUpperAtkParticleEffectList.push_back(effect);
}

void CharacterObject::StopShakeCamera() {
    if (!jumpAtkParticle) return;
    // The shake sits somewhere under the landing particle; without the particle or the component
    // there is nothing to stop.
    if (auto* shake = jumpAtkParticle->GetComponentInChildren<CameraShake>(true)) shake->StopShake();
}

void CharacterObject::StopAllEvent() {
    if (dashSkillObject) dashSkillObject->EndSkill();
    if (!windFieldBuffCoroutine.IsNone()) {
        StopCoroutine(windFieldBuffCoroutine);
        // The handle is emptied so that a second call does not stop the same routine again.
        windFieldBuffCoroutine = {};
    }
}
