/*
 * Launches a meteor, waits for its impact and deals the blast. BuffEffect checks the cool-down and
 * hands the stored positions to MeteorOn, which starts the flight. The target sensor reports the
 * impact to HitTarget, and after a short lead Explode passes the sensor's targets to Strike. The
 * stop flag bars launches through BuffEffect, but not direct calls to MeteorOn.
 */
#include "buffs/MeteorBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/MeteorEffectObj.h"
#include "character/CharacterObject.h"
#include "character/TargetSensor.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "run/GameManager.h"

#include <vector>

void MeteorBuffObj::Init(const StageBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    StageBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    Init();
}

void MeteorBuffObj::Init() {
    if (effectObj != nullptr) {
        buffhits::MoveUnder(*effectObj, buffhits::StageRootObject());
        // Hidden until MeteorOn shows it for a launch.
        effectObj->SetActive(false);
    }
    // The chain strikes where the enemies are.
    if (effectObj2 != nullptr) buffhits::MoveUnder(*effectObj2, buffhits::StageRootObject());
    explosionOn = false;
    // This callback is what leads from an impact to the blast.
    if (targetSensor != nullptr) targetSensor->Init(targetTag, engine::Action::Of(this, &MeteorBuffObj::HitTarget));
    // Init gives the meteor its own launches back, so a caller that wants them barred must call
    // SetStop after it.
    stop = false;
}

bool MeteorBuffObj::CheckCooltime() {
    if (!buffOn || stop) return false;
    // Strictly more than the delay must have passed: with a delay of 5 and a launch at 10, a time
    // of 15 is still too early.
    return delay < engine::Time::fixedTime() - lastBuffTime;
}

void MeteorBuffObj::SetTargetPosition(engine::Vector3 start, engine::Vector3 target) {
    startPosition = start;
    targetPosition = target;
}

void MeteorBuffObj::BuffEffect() {
    if (!CheckCooltime()) return;
    MeteorOn(startPosition, targetPosition);
    // Only this path restarts the cool-down; a direct MeteorOn leaves it alone.
    lastBuffTime = engine::Time::fixedTime();
}

const char* MeteorBuffObj::FallClip() const {
    switch (stageBuffData.effect) {
        case BuffData::EFFECT::METEORI: return "07_fx_meteo_ice";
        case BuffData::EFFECT::METEORL: return "07_fx_meteo_lightning";
        default: return "07_fx_meteo_fire";
    }
}

int MeteorBuffObj::BlastBase(const CharacterObject& character) const {
    return character.GetAdditionalAtk(static_cast<float>(stageBuffData.power));
}

void MeteorBuffObj::MeteorOn(engine::Vector3 start, engine::Vector3 target) {
    targetPosition = target;
    // A burst still showing from the last launch is cut off before the new flight.
    if (explosionEffect != nullptr && explosionEffect->gameObject()->activeSelf()) {
        explosionEffect->Stop();
        explosionEffect->gameObject()->SetActive(false);
    }
    // The last blast, or a fall out of the stage, hid the sprite.
    if (meteorSpriteRenderer != nullptr) meteorSpriteRenderer->gameObject()->SetActive(true);
    buffhits::Play(animator, FallClip());
    if (effectObj == nullptr || meteorEffectObj == nullptr) return;
    effectObj->SetActive(true);
    buffhits::PlaySound(kLaunchSound);
    if (effectTween != nullptr) effectTween->SetEnabled(true);
    meteorEffectObj->SetMoveSpeed(kMoveSpeed);
    effectObj->transform().SetPosition(start);
    // Last, because it enables the collider and the motion; speed and start position have to be
    // set by then.
    meteorEffectObj->MoveStart();
}

void MeteorBuffObj::SetScaleUp(float addScale) {
    if (effectObj == nullptr) return;
    // Replaces the former scale: 50 gives 1.5, and 0 goes back to 1.
    const float scale = 1 + addScale / 100;
    effectObj->transform().SetLocalScale({scale, scale, 1});
}

void MeteorBuffObj::HitTarget() {
    if (effectTween != nullptr) effectTween->SetEnabled(false);
    ExplosionStart();
}

void MeteorBuffObj::ExplosionStart() {
    // Further contacts during the lead are dropped, so they cannot start a second blast.
    if (explosionOn || meteorEffectObj == nullptr) return;
    explosionOn = true;
    meteorEffectObj->StartCoroutine(Explosion());
}

void MeteorBuffObj::EffectTweenEnd() {
    if (meteorSpriteRenderer != nullptr) meteorSpriteRenderer->gameObject()->SetActive(false);
}

void MeteorBuffObj::BuffEnd() {
    if (effectObj2 != nullptr) effectObj2->SetActive(false);
}

engine::Routine MeteorBuffObj::Explosion() {
    // Explode reads the sensor only after this wait, so the blast strikes what is in the area
    // then, not at the first contact.
    co_await engine::WaitForSeconds(kExplosionLead);
    Explode();
}

void MeteorBuffObj::Explode() {
    buffhits::PlaySound(kExplosionSound);
    std::vector<engine::Handle<engine::GameObject>> struck;
    // Copied as handles before the collider goes off, so the strikes work through a fixed list.
    if (targetSensor != nullptr) struck = targetSensor->GetTargetList();
    meteorEffectObj->MoveStop();
    EffectTweenEnd();
    if (explosionEffect != nullptr) {
        explosionEffect->gameObject()->SetActive(true);
        explosionEffect->Play();
    }
    if (GameManager::instance != nullptr) GameManager::instance->CameraShakeStart(0.5f, 0.25f);
    if (const CharacterObject* character = buffhits::Character()) Strike(struck, BlastBase(*character), debuffUid, BlastChance(), effectObj2);
    meteorEffectObj->ColliderOff();
    // Cleared once the blast is done, which lets the next impact start one.
    explosionOn = false;
}

void MeteorBuffObj::Strike(const std::vector<engine::Handle<engine::GameObject>>& struck, int base, int debuff, std::optional<int> chance,
                           engine::GameObject* chain) {
    CharacterObject* character = buffhits::Character();
    if (character == nullptr) return;
    const int bonus = character->buffThrowingDamage;
    for (const engine::Handle<engine::GameObject>& handle : struck) {
        engine::GameObject* object = handle.Get();
        // The handle's object may be gone by the time its turn comes.
        if (object == nullptr) continue;
        // Without a chance the element lands on every target; with one, each target gets its own
        // roll.
        const bool landed = !chance || RollInclusive(*chance);
        if (landed) buffhits::UseElement(*character);
        const int landedDebuff = landed ? debuff : -1;
        const bool critical = character->CheckCritical();
        // The throwing bonus is a percentage in whole numbers, rounded down: base 15 with bonus 10
        // gives 1 + 15 = 16. A critical hit multiplies that sum.
        const float damage = static_cast<float>(base * bonus / 100 + base) * (critical ? character->GetCritialDatameEfficient() : 1.0f);
        auto* sensor = object->GetComponent<EnemyCollideSensor>();
        if (sensor == nullptr) continue;
        sensor->PlayerAttacked(damage, AttackEffectObject::AttackType::NONE, critical ? 1 : 0, 1, true, true, landedDebuff, {0, 0});
        if (sensor->enemyObject == nullptr) continue;
        sensor->AddDebuff(landedDebuff);
        // An active chain is left to run; BuffEnd hides it, and only then can a later landing
        // start it again.
        if (debuff == kLightningDebuff && landed && chain != nullptr && !chain->activeSelf())
            buffhits::StartChain(*chain, *sensor->enemyObject, sensor->enemyObject->transform().position());
    }
}
