/*
 * Runs the item's dash as one coroutine that switches the melee and front sensors off and the
 * field box on, waits out the stage's duration, then gives everything back. EndSkill is the other
 * way out and undoes the same things when the dash is cut short. In between, trigger contacts
 * strike enemies and break blocks. The on flag, the field box and the coroutine handles are shared
 * by these paths, so a step added to one end usually belongs in the other as well.
 */
#include "character/DashSkillObj.h"

#include "character/BoostField.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "character/PlayerHit.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/StageRoot.h"

namespace {
constexpr engine::Vector2 kDashKnockback{18, 6};
constexpr float kInvincibleAfterDash = 1.5f;
constexpr float kForcedEndInvincible = 1;

// Falls back to one second when no stage is found for the character.
float DashDuration(const CharacterObject* character) {
    const StageRoot* stage = boostfield::StageOf(character);
    return stage ? stage->dashDuration : 1.0f;
}
}  // namespace

void DashSkillObj::Start() {
    haveMagnetBuff = 0;
    on = false;
    effectN = 0;
    fieldBox.Take(GetComponent<engine::BoxCollider2D>());
}

// The box works only while the dash is on and no quiet is asked for. The request is kept in
// boxQuiet, so a dash that starts during a quiet spell leaves its box off until QuietBox(false)
// arrives.
void DashSkillObj::QuietBox(bool quiet) {
    boxQuiet = quiet;
    fieldBox.SetOn(on && !boxQuiet, false);
}

// A second use stops the running routine before it reaches its closing steps, so the dash carries
// on and the new routine waits a full duration again.
void DashSkillObj::UseSkill() {
    StopCoroutine(dashCoroutine);
    dashCoroutine = StartCoroutine(DashRoutine());
}

engine::Routine DashSkillObj::DashRoutine() {
    CharacterObject* character = characterObject;
    if (!character) co_return;
    if (effectObj) effectObj->SetActive(true);
    boostfield::SetMeleeSensor(*character, false);
    if (character->runHooks) character->runHooks->Dash(0);
    if (character->frontSensor) character->frontSensor->SensorOff();
    on = true;
    fieldBox.SetOn(!boxQuiet, true);
    haveMagnetBuff = boostfield::MagnetOn(*character, magnetObj);
    // The pick-up's dash is reported as the skills are, from its start to its end, timed or forced.
    if (character->runHooks) character->runHooks->SkillUsed(effect);

    const float duration = DashDuration(character);
    // The invincibility is asked for longer than the dash lasts: with the fallback duration of 1
    // second it is 1 + 1.5 = 2.5 seconds.
    character->InvincibleOn(duration + kInvincibleAfterDash, 0);
    co_await engine::WaitForSeconds(duration);

    StopCoroutine(bossHitCoroutine);
    bossHitCoroutine = {};
    if (character->frontSensor) character->frontSensor->SensorOn();
    on = false;
    fieldBox.SetOn(false, false);
    if (character->runHooks) character->runHooks->DashStop();
    if (character->runHooks) character->runHooks->SkillEnded(effect);
    if (effectObj) effectObj->SetActive(false);
    ResetMagnet();
    ReleaseCharacter();
}

void DashSkillObj::EndSkill() {
    // The timed routine has to stop first, or it would wake later and run its closing steps on top
    // of these.
    StopCoroutine(dashCoroutine);
    dashCoroutine = {};
    SkillObject::EndSkill();
    // A forced end closes the dash the way its own end does: no more dash-power strikes, the way
    // ahead sensed again, no boss pause left to move the character root later.
    StopCoroutine(bossHitCoroutine);
    bossHitCoroutine = {};
    // Remembered before the flag is cleared: the end is reported only if a dash was running, so a
    // call after the timed end does not send SkillEnded a second time.
    const bool wasOn = on;
    on = false;
    fieldBox.SetOn(false, false);
    CharacterObject* character = characterObject;
    if (!character) return;
    if (character->frontSensor) character->frontSensor->SensorOn();
    if (character->runHooks) character->runHooks->DashStop();
    if (wasOn && character->runHooks) character->runHooks->SkillEnded(effect);
    ResetMagnet();
    character->InvincibleOn(kForcedEndInvincible, -1);
    ReleaseCharacter();
}

void DashSkillObj::ResetMagnet() {
    if (characterObject) boostfield::MagnetOff(*characterObject, magnetObj, haveMagnetBuff);
}

// Needs characterObject to be set, as it is dereferenced here without a test.
void DashSkillObj::ReleaseCharacter() {
    CharacterObject& character = *characterObject;
    character.windFieldOn = false;
    addDuration = 0;
    boostfield::Release(character);
}

void DashSkillObj::OnTriggerEnter2D(engine::Collider2D* other) {
    // A collider the field box has met before is handled as a stay: it can still break a block,
    // but its enemy is not struck again.
    if (fieldBox.MetBefore(other)) {
        OnTriggerStay2D(other);
        return;
    }
    if (!on || !other || !characterObject || !playerhit::IsEnemyTag(*other->gameObject())) return;
    EnemyCollideSensor* sensor = playerhit::SensorOf(other);
    if (!sensor) return;
    if (sensor->enemyObject && sensor->enemyObject->IsBoss()) {
        // One pause at a time, so the end's stop leaves none to move the root later.
        StopCoroutine(bossHitCoroutine);
        bossHitCoroutine = StartCoroutine(boostfield::BossPause(characterObject));
    }
    sensor->PlayerAttacked(static_cast<float>(characterObject->GetDashAtk()), AttackEffectObject::AttackType::DASH,
                           playerhit::kDamageTypeNone, 1, false, false, -1, kDashKnockback);
    PlayHitVisual();
}

void DashSkillObj::PlayHitVisual() {
    const size_t slots = playerhit::SlashSlots(slashObj, slashAnimator, hitEffect);
    // With no slots this must return before the modulo below, which would divide by zero. With
    // three slots effectN runs 0, 1, 2 and back to 0.
    if (slots == 0) return;
    const size_t slot = static_cast<size_t>(effectN) % slots;
    effectN = static_cast<int>((slot + 1) % slots);
    playerhit::PlaySlashSlot(slashObj, slashAnimator, hitEffect, slot, transform().position());
}

void DashSkillObj::OnTriggerStay2D(engine::Collider2D* other) {
    if (on) boostfield::BreakBlock(characterObject, other);
}

void DashSkillObj::OnTriggerExit2D(engine::Collider2D* other) { fieldBox.Left(other); }
