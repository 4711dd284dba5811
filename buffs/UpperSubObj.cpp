/*
 * Runs one wave from its launch to its return to the pool. Init resets it and starts the ground
 * sensor, whose callbacks lead to EffectOn, which begins the run, or GroundExit, which ends it.
 * Update moves the wave while AutoOff fades it; timeout, ground's end and an enemy hit meet in
 * DisableObj, which starts the final fade in Disable. Both fades share `effectAlpha`, so the
 * second goes on from where the first stopped.
 */
#include "buffs/UpperSubObj.h"

#include "buffs/BuffGroundSensor.h"
#include "buffs/BuffHits.h"
#include "buffs/UpperSubBuffObj.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace {

constexpr float kFadedAlpha = 0.25f;

}  // namespace

void UpperSubObj::Init(int attack, float seconds, int stacks) {
    atk = attack;
    duration = seconds;
    moveSpeed = kMoveSpeed;
    moveOn = false;
    effectAlpha = 1;
    disableSpeed = 4;
    ApplyAlpha();
    // Stacks beyond the first; 0 stacks count as one.
    const float more = static_cast<float>(std::max(0, stacks - 1));
    if (spriteRootObj != nullptr) {
        spriteRootObj->SetActive(false);
        spriteRootObj->transform().SetLocalPosition({-0.5f, 2.37f, 0});
        spriteRootObj->transform().SetLocalScale({1.6f, 1.6f + 0.3f * more, 1});
    }
    if (boxCollider2D != nullptr) {
        const float height = 4 + 0.8f * more;
        boxCollider2D->SetSize({0.5f, height});
        // Half the height keeps the box's foot at local y 0 as it grows: three stacks give a
        // height of 5.6 and an offset of 2.8.
        boxCollider2D->SetOffset({0.1f, height / 2});
        boxCollider2D->SetEnabled(true);
    }
    startPosition = transform().position();
    buffhits::MoveUnder(*gameObject(), buffhits::ObjectRoot());
    if (buffGroundSensor == nullptr) return;
    buffGroundSensor->groundExitAction = [this] { GroundExit(); };
    buffGroundSensor->effectOnAction = [this] { EffectOn(); };
    buffGroundSensor->CheckStart();
}

void UpperSubObj::EffectOn() {
    if (spriteRootObj != nullptr) spriteRootObj->SetActive(true);
    moveOn = true;
    // A fade still running from an earlier start would lower the same alpha twice as fast.
    StopCoroutine(autoOffCoroutine);
    autoOffCoroutine = StartCoroutine(AutoOff());
}

// With a duration of 2 the rate is 0.75 a second, so alpha falls from 1 to 0.25 in one second.
engine::Routine UpperSubObj::AutoOff() {
    // Down to a quarter in half the wave's time.
    const float rate = 0.75f / duration * 2;
    while (effectAlpha > kFadedAlpha) {
        co_await engine::NextFrame();
        effectAlpha = std::max(kFadedAlpha, effectAlpha - rate * engine::Time::deltaTime());
        ApplyAlpha();
    }
    // Cleared before DisableObj, which would otherwise stop the very routine that is calling it.
    autoOffCoroutine = {};
    disableSpeed = 8;
    DisableObj();
}

void UpperSubObj::Update() {
    if (!moveOn) return;
    transform().Translate({moveSpeed * kSpeedShare * engine::Time::deltaTime(), 0, 0});
    if (BuffGroundSensor::GroundEndsAhead(transform().position())) GroundExit();
}

void UpperSubObj::GroundExit() {
    moveOn = false;
    DisableObj();
}

void UpperSubObj::DisableObj() {
    StopCoroutine(autoOffCoroutine);
    autoOffCoroutine = {};
    buffhits::MoveUnder(*gameObject(), buffhits::StageRootObject());
    // Off at once, so the fading picture hits nobody.
    if (boxCollider2D != nullptr) boxCollider2D->SetEnabled(false);
    // A timeout or a hit leaves `moveOn` set, so the wave slides on while fading and may reach the
    // ground's end and come here again; a second fade would return it to the pool twice.
    if (!gameObject()->activeInHierarchy() || !disableCoroutine.IsNone()) return;
    disableCoroutine = StartCoroutine(Disable());
}

engine::Routine UpperSubObj::Disable() {
    while (effectAlpha > 0) {
        co_await engine::NextFrame();
        // Counted in frames, not seconds: at 8 a fade from 0.25 takes four frames, at 4 a fade
        // from 1 takes about 25.
        effectAlpha = std::max(0.0f, effectAlpha - disableSpeed * 0.01f);
        ApplyAlpha();
    }
    // Must be empty again before reuse, or DisableObj would refuse to end the next run.
    disableCoroutine = {};
    if (spriteRootObj != nullptr) spriteRootObj->SetActive(false);
    if (buffRoot != nullptr) buffRoot->DisableUpperSubObj(this);
    gameObject()->SetActive(false);
}

void UpperSubObj::ApplyAlpha() {
    if (effectSpriteRenderer == nullptr) return;
    engine::Color color = effectSpriteRenderer->color;
    color.a = effectAlpha;
    effectSpriteRenderer->color = color;
}

void UpperSubObj::OnTriggerEnter2D(engine::Collider2D* other) {
    // One enemy ends it; others met in the same step go untouched.
    if (boxCollider2D == nullptr || !boxCollider2D->enabled()) return;
    EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    if (sensor == nullptr) return;
    buffhits::PlaySound(kHitSound);
    buffhits::ExtraHit(*sensor, static_cast<float>(atk), false, -1);
    disableSpeed = 4;
    DisableObj();
    hitEffects.Show(other->transform().position());
}
