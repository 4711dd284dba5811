/*
 * Runs a timed field as a coroutine and strikes what its box touches meanwhile. UseSkill starts
 * Dash, which sets the field up, waits for the duration and tears it down; EndSkill cancels that
 * wait and does the teardown itself. Both ends go through StopStrikes and then ReleaseCharacter.
 * The on flag gates the strikes and the block breaking.
 */
#include "character/InfiniteWindFieldObj.h"

#include "character/BoostField.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "character/PlayerHit.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/GameManager.h"

namespace {
constexpr engine::Vector2 kKnockback{18, 6};
constexpr float kInvincibleAfter = 1.5f;
constexpr float kEarlyEndInvincible = 1;
}  // namespace

void InfiniteWindFieldObj::Awake() {
    // The setting is in hundredths of a second.
    duration = static_cast<float>(GameManager::GetSettingInt("mode_infinite_windFiled_time")) / 100.0f;
}

void InfiniteWindFieldObj::Start() { fieldBox.Take(GetComponent<engine::BoxCollider2D>()); }

void InfiniteWindFieldObj::UseSkill() {
    // A second use cancels the running wait, so the earlier field's end cannot cut the new one
    // short.
    StopCoroutine(dashCoroutine);
    dashCoroutine = StartCoroutine(Dash());
}

engine::Routine InfiniteWindFieldObj::Dash() {
    CharacterObject* character = characterObject;
    if (!character) co_return;
    boostfield::SetMeleeSensor(*character, false);
    if (effectObj) effectObj->SetActive(true);
    if (dashEffectAnimator) {
        dashEffectAnimator->gameObject()->SetActive(true);
        dashEffectAnimator->Play("fx_windfieldbuff");
    }
    if (character->frontSensor) character->frontSensor->SensorOff();
    if (character->runHooks) character->runHooks->InfiniteWindField(0);
    // Set before the box is switched on, so the first contacts it reports already count.
    on = true;
    fieldBox.SetOn(true, true);
    haveMagnetBuff = boostfield::MagnetOn(*character, magnetObj);
    // Outlasts the field: with a duration of 5 seconds the character stays invincible for 6.5.
    character->InvincibleOn(duration + kInvincibleAfter, 0);
    co_await engine::WaitForSeconds(duration);

    StopStrikes();
    if (character->runHooks) {
        character->runHooks->InfiniteWindFieldStop();
        character->runHooks->DashStop();
    }
    ReleaseCharacter();
}

void InfiniteWindFieldObj::EndSkill() {
    // The coroutine goes first, or its own ending would run later and release the character a
    // second time.
    StopCoroutine(dashCoroutine);
    dashCoroutine = {};
    // An early end leaves nothing of the field behind: no strikes, no deaf front sensor, no wind
    // shown and no boss pause still to move the root.
    StopStrikes();
    CharacterObject* character = characterObject;
    if (!character) return;
    if (character->runHooks) character->runHooks->DashStop();
    character->InvincibleOn(kEarlyEndInvincible, 0);
    ReleaseCharacter();
}

void InfiniteWindFieldObj::StopStrikes() {
    StopCoroutine(bossHitCoroutine);
    bossHitCoroutine = {};
    on = false;
    fieldBox.SetOn(false, false);
    if (characterObject && characterObject->frontSensor) characterObject->frontSensor->SensorOn();
    if (dashEffectAnimator) dashEffectAnimator->gameObject()->SetActive(false);
    if (effectObj) effectObj->SetActive(false);
}

void InfiniteWindFieldObj::ReleaseCharacter() {
    // Dereferenced without a check: both callers have already returned if there is no character.
    CharacterObject& character = *characterObject;
    boostfield::MagnetOff(character, magnetObj, haveMagnetBuff);
    character.infiniteWindFieldOn = false;
    boostfield::Release(character);
}

void InfiniteWindFieldObj::OnTriggerEnter2D(engine::Collider2D* other) {
    // A collider the box has met before goes to the stay handler, so it can still break a block
    // but is not struck again.
    if (fieldBox.MetBefore(other)) {
        OnTriggerStay2D(other);
        return;
    }
    if (!on || !other || !characterObject || other->gameObject()->tag != "Enemy") return;
    EnemyCollideSensor* sensor = playerhit::SensorOf(other);
    if (!sensor) return;
    if (sensor->enemyObject && sensor->enemyObject->IsBoss()) {
        // Restarted for each boss hit, so one pause at a time moves the character.
        StopCoroutine(bossHitCoroutine);
        bossHitCoroutine = StartCoroutine(boostfield::BossPause(characterObject));
    }
    sensor->PlayerAttacked(StrikeDamage(), AttackEffectObject::AttackType::DASH, playerhit::kDamageTypeNone, 1, false,
                           false, -1, kKnockback);
    const size_t slots = playerhit::SlashSlots(slashObj, slashAnimator, hitEffect);
    if (slots == 0) return;
    // Brings the index back to the first slot when it lies past the slots available.
    if (static_cast<size_t>(effectN) >= slots) effectN = 0;
    playerhit::PlaySlashSlot(slashObj, slashAnimator, hitEffect, static_cast<size_t>(effectN), transform().position());
}

float InfiniteWindFieldObj::StrikeDamage() {
    const int atk = static_cast<int>(characterObject->GetDashAtk());
    const int bonus = characterObject->buffSkillDamage;
    // Worked out again only when the attack or the bonus changes; known forces the first
    // calculation even when both are 0. An attack of 200 with a bonus of 30 gives 200 + 200 * 30 /
    // 100 = 260.
    if (!strike.known || strike.atk != atk || strike.bonus != bonus) {
        const engine::Decimal base(atk);
        strike = {atk, bonus, (base + base * engine::Decimal(bonus) / engine::Decimal(100)).ToFloat(), true};
    }
    return strike.damage;
}

void InfiniteWindFieldObj::OnTriggerStay2D(engine::Collider2D* other) {
    if (on) boostfield::BreakBlock(characterObject, other);
}

void InfiniteWindFieldObj::OnTriggerExit2D(engine::Collider2D* other) { fieldBox.Left(other); }
