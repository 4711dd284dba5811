/*
 * Turns a weapon's attack steps into armed hit boxes and keeps the character and stage in step
 * with them. Init binds the boxes to the character; each On method then works out power, size and
 * duration and passes them to ArmBox, and its Off method switches the box off and, where needed,
 * restores gravity, outline and scroll mode. The stage is reached through the character's run
 * hooks and may be absent, so its users check for null.
 */
#include "character/WeaponObj.h"

#include "buffs/BuffData.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "character/PlayerCrashAtk.h"
#include "character/PlayerShortAtk.h"
#include "character/PlayerUpperAtk.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameManager.h"
#include "run/StageRoot.h"

#include <algorithm>

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr Vector3 kForward{1, 0, 0};
constexpr int kMaxKnockBackMaps = 40;
}  // namespace

float WeaponObj::Now() const { return engine::Time::fixedTime(); }

StageRoot* WeaponObj::Stage() const {
    if (!characterObject || !characterObject->runHooks) return nullptr;
    engine::GameObject* root = characterObject->runHooks->StageRoot();
    return root ? root->GetComponent<StageRoot>() : nullptr;
}

void WeaponObj::SetMoveMode(int moveType) const {
    if (StageRoot* stage = Stage()) stage->SetMoveMode(static_cast<StageRoot::MOVETYPE>(moveType));
}

bool WeaponObj::Active(const AttackEffectObject* box) { return box && box->gameObject()->activeSelf(); }

void WeaponObj::Deactivate(AttackEffectObject* box) {
    if (box) box->gameObject()->SetActive(false);
}

// Places, initialises and starts a box. The caller chooses whether the object becomes active
// before or after Init, which matters to a box whose activation and setup depend on each other's
// order; ActiveEffect comes last in both cases.
void WeaponObj::ArmBox(AttackEffectObject* box, Vector3 localPosition, float power, Vector2 range, float time,
                       bool activateFirst) {
    if (!box) return;
    box->transform().SetLocalPosition(localPosition);
    if (activateFirst) box->gameObject()->SetActive(true);
    box->Init(kForward, power, range, time, 0);
    if (!activateFirst) box->gameObject()->SetActive(true);
    box->ActiveEffect();
}

// Rolls once and reports the outcome through the reference, so the multiplier and the flag belong
// to the same roll. A normal hit has the factor 1.
float WeaponObj::CriticalFactor(bool& critical) const {
    critical = characterObject->CheckCritical();
    return critical ? characterObject->GetCritialDatameEfficient() : 1.0f;
}

Vector3 WeaponObj::AttackEffectPos(int index) const {
    // The weapon's own positions win; the character's serve only when the weapon has none.
    const std::vector<Vector3>& positions =
        !attackEffectPos.empty() || !characterObject ? attackEffectPos : characterObject->attackEffectPos;
    if (index < 0 || index >= static_cast<int>(positions.size())) return {};
    return positions[static_cast<size_t>(index)];
}

bool WeaponObj::FrontEmpty() const {
    // A character without a front sensor counts as having nothing ahead.
    return !characterObject->frontSensor || characterObject->frontSensor->CollideEnemyList.empty();
}

void WeaponObj::LeaveRest(bool frontEmpty) const {
    CharacterObject& c = *characterObject;
    // Outside a rest nothing happens, so the scroll is not restarted by an attack made on the run.
    if (!c.rest) return;
    c.StopRestCoroutine();
    // The rest ends in any case, but the stage moves again only if no boss holds the character and
    // the way ahead is free.
    if (!c.stopBoss && frontEmpty) {
        if (StageRoot* stage = Stage()) {
            stage->MoveStart();
            stage->SetMoveMode(StageRoot::MOVETYPE::RUN);
        }
    }
    c.rest = false;
}

bool WeaponObj::RunStopped() const { return GameManager::instance && GameManager::instance->stop; }

void WeaponObj::ReportComboStep(int step) const {
    if (characterObject != nullptr && characterObject->runHooks != nullptr) characterObject->runHooks->ComboStep(SchemeName(), step);
}

void WeaponObj::Sound(int index) const {
    if (characterObject->runHooks) characterObject->runHooks->PlaySoundEffect(index);
}

void WeaponObj::AgilityInvincibility() const {
    CharacterObject& c = *characterObject;
    const int agility = static_cast<int>(BuffData::EFFECT::AGILITY);
    // Needs the agility buff, and leaves an invincibility already running as it is.
    if (!c.buffObjDic.count(agility) || c.invincibleOn) return;
    int power = 0;
    for (const auto& [uid, row] : c.characterBuffDic) {
        if (row && row->effect == BuffData::EFFECT::AGILITY) power = row->power;
    }
    // The power is in hundredths, and the cast before the division keeps the fraction: 50 gives
    // 0.5.
    c.InvincibleOn(static_cast<float>(power) / 100, 0);
    c.ActiveBuff(agility);
}

void WeaponObj::CharacterActionStop() const { characterObject->ActionStop(); }

void WeaponObj::RestoreGravity() const {
    if (characterObject->m_rigidbody) characterObject->m_rigidbody->SetGravityScale(characterObject->gravityScale);
}

bool WeaponObj::CharacterRising() const {
    return characterObject->m_rigidbody && characterObject->m_rigidbody->velocity().y > 0;
}

void WeaponObj::Init() {
    for (AttackEffectObject* box : atkEffectList) {
        // The cast gives null for an empty slot or a box of another kind, so only matching boxes
        // receive the character.
        if (auto* sword = dynamic_cast<PlayerShortAtk*>(box)) sword->characterObject = characterObject;
    }
    for (AttackEffectObject* box : {jumpAtk1Effect, jumpAtk2Effect, jumpFrontAtkEffect}) {
        if (auto* sword = dynamic_cast<PlayerShortAtk*>(box)) sword->characterObject = characterObject;
    }
    if (auto* upper = dynamic_cast<PlayerUpperAtk*>(jumpUpperAtkEffect)) upper->characterObject = characterObject;
    if (auto* crash = dynamic_cast<PlayerCrashAtk*>(crashAtkEffect)) crash->characterObject = characterObject;
    lastAttackType = 0;
    attackCount2 = 0;
    ignoreNormalState = false;
    checkJumpTiming = false;
    // Without a controller of its own the weapon leaves the character's current animator
    // controller in place.
    if (!animatorOverrideController.empty() && characterObject && characterObject->m_Anim)
        characterObject->m_Anim->SetController(animatorOverrideController);
}

void WeaponObj::Jump() {
    // The boss hears of a jump only while checkJumpTiming is set; Init clears it.
    if (!checkJumpTiming) return;
    if (EnemyObject* boss = GameManager::instance ? GameManager::instance->bossObj : nullptr) boss->JumpInputCheck();
}

void WeaponObj::AttackOn() {
    if (atkEffectList.empty()) return;
    const int n = characterObject->ActiveSwordAura(0);
    ArmBox(atkEffectList[0], AttackEffectPos(0),
           meleeAttackCoefficient * static_cast<float>(characterObject->GetBasicAttackAtk()),
           {0.5f * static_cast<float>(n) + 3.0f, 3.2f}, 0.5f * characterObject->atkSpeed);
}

void WeaponObj::AttackOn(int index) {
    // An index without a box is ignored before the sword aura is triggered.
    if (index < 0 || index >= static_cast<int>(atkEffectList.size())) return;
    const int n = characterObject->ActiveSwordAura(index);
    ArmBox(atkEffectList[static_cast<size_t>(index)], AttackEffectPos(index),
           meleeAttackCoefficient * static_cast<float>(characterObject->GetBasicAttackAtk()),
           {0.5f * static_cast<float>(n) + 3.5f, 3.2f}, 0.5f * characterObject->atkSpeed);
}

void WeaponObj::AttackOff(int index) {
    // A backstep under way keeps its own scroll; any other mode goes back to running.
    if (StageRoot* stage = Stage(); stage && stage->GetMoveType() != StageRoot::MOVETYPE::BACKSTEP)
        stage->SetMoveMode(StageRoot::MOVETYPE::RUN);
    if (index >= 0 && index < static_cast<int>(atkEffectList.size())) Deactivate(atkEffectList[static_cast<size_t>(index)]);
}

void WeaponObj::JumpAtk1On() {
    // The upward and forward air attacks end first, so their boxes do not overlap with the
    // downward one.
    if (Active(jumpUpperAtkEffect)) jumpUpperAtkEffect->Inactive();
    if (Active(jumpFrontAtkEffect)) jumpFrontAtkEffect->Inactive();
    ArmDownwardJumpAttack(jumpAtk1Effect);
}

void WeaponObj::JumpAtk1Off() { Deactivate(jumpAtk1Effect); }

void WeaponObj::JumpAtk2On() { ArmDownwardJumpAttack(jumpAtk2Effect); }

// Both air attacks drive the character down and widen with the sword aura.
void WeaponObj::ArmDownwardJumpAttack(AttackEffectObject* box) {
    if (!box) return;
    const int n = characterObject->ActiveSwordAura(0);
    if (characterObject->m_rigidbody) {
        // Replaces the whole velocity, so a rise or sideways motion is lost at once, and the
        // heavier gravity speeds the fall further. RestoreGravity undoes the gravity scale.
        characterObject->m_rigidbody->SetVelocity({0, -15});
        characterObject->m_rigidbody->SetGravityScale(3);
    }
    bool critical = false;
    const float factor = CriticalFactor(critical);
    // The box keeps the local position it already has, unlike the ground attacks, which take
    // theirs from AttackEffectPos.
    ArmBox(box, box->transform().localPosition(),
           jumpAttackCoefficient * static_cast<float>(characterObject->GetBasicAttackAtk()) * factor,
           {0.5f * static_cast<float>(n) + 3, 3.6f}, 0.5f * characterObject->atkSpeed);
}

void WeaponObj::JumpAtk2Off() { Deactivate(jumpAtk2Effect); }

void WeaponObj::JumpUpperAtkOn() {
    // Comes before the null check, so a weapon without this box still loses the gravity scale of
    // an earlier downward attack.
    RestoreGravity();
    if (!jumpUpperAtkEffect) return;
    bool critical = false;
    const float factor = CriticalFactor(critical);
    // Each hit is worth a third of the full power: attack 30 with a critical factor of 2 and a
    // coefficient of 1 gives 20.
    ArmBox(jumpUpperAtkEffect, {0.2f, 1.2f, 0},
           upperAttackCoefficient * (factor * static_cast<float>(characterObject->GetBasicAttackAtk())) / 3,
           {4, 3}, characterObject->atkSpeed);
    characterObject->OutlineOn(true);
}

// Works even when the box is missing or already off, since outline, gravity and action are reset
// regardless. AllAttackOff relies on this.
void WeaponObj::JumpUpperAtkOff() {
    if (Active(jumpUpperAtkEffect)) jumpUpperAtkEffect->Inactive();
    characterObject->OutlineOn(false);
    RestoreGravity();
    CharacterActionStop();
}

void WeaponObj::JumpFrontAtkOn() {
    if (Active(jumpUpperAtkEffect)) jumpUpperAtkEffect->Inactive();
    // Set before the box is checked, so the character counts as attacking forward even without
    // one; JumpFrontAtkOff clears it.
    characterObject->jumpFrontAttackOn = true;
    const int n = characterObject->ActiveSwordAura(1);
    if (!jumpFrontAtkEffect) return;
    ArmBox(jumpFrontAtkEffect, {2, 1, 0}, jumpAttackCoefficient * static_cast<float>(characterObject->GetBasicAttackAtk()),
           {0.5f * static_cast<float>(n) + 3, 3.6f}, 0.5f * characterObject->atkSpeed);
    characterObject->OutlineOn(true);
}

void WeaponObj::JumpFrontAtkOff() {
    // Read once so that the stage mode and nowAction agree. A character still moving up goes back
    // to the upper state, one at rest or falling returns to running with no action.
    const bool rising = CharacterRising();
    SetMoveMode(static_cast<int>(rising ? StageRoot::MOVETYPE::UPPERATTACK : StageRoot::MOVETYPE::RUN));
    if (Active(jumpFrontAtkEffect)) jumpFrontAtkEffect->Inactive();
    characterObject->OutlineOn(false);
    characterObject->jumpFrontAttackOn = false;
    characterObject->nowAction = rising ? CharacterObject::NOWACTION::UPPER : CharacterObject::NOWACTION::NONE;
    RestoreGravity();
}

void WeaponObj::AllAttackOff() {
    // Deactivate skips null entries, so gaps in the list do no harm.
    for (AttackEffectObject* box : atkEffectList) Deactivate(box);
    JumpAtk1Off();
    JumpAtk2Off();
    JumpUpperAtkOff();
    CharacterActionStop();
}

// Gives the ground boxes and two of the air boxes an extra knockback factor that grows with the
// maps cleared and shrinks with scroll speed. The second argument has no effect.
void WeaponObj::SetAddKnockBackBySpeed(int clearedMaps, int) {
    StageRoot* stage = Stage();
    const float s = stage ? stage->GetMoveSpeed() * 10 : 0;
    // A standing scroll gives no extra push rather than an endless one.
    const float factor = s > 0 ? static_cast<float>(std::min(clearedMaps, kMaxKnockBackMaps)) / s : 0;
    for (AttackEffectObject* box : atkEffectList) {
        if (box) box->speedKnockback = factor;
    }
    if (jumpUpperAtkEffect) jumpUpperAtkEffect->speedKnockback = factor;
    if (jumpFrontAtkEffect) jumpFrontAtkEffect->speedKnockback = factor;
}
