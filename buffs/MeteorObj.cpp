/*
 * Runs one meteor from its fall to its blast. Prepare hooks the sensor to HitEnemy, MeteorDrop
 * places the meteor and switches the sensor's collider on, and contacts during the fall deal
 * damage. The end of the tween reaches ExplosionStart through EffectTweenEnd, and the coroutine it
 * starts applies the debuff and switches the collider off again. Power and chance come from Init
 * and are read at the moment of the hit or blast.
 */
#include "buffs/MeteorObj.h"

#include "buffs/BuffHits.h"
#include "buffs/ElementLightningObj.h"
#include "buffs/StageBuffData.h"
#include "character/AttackEffectObject.h"
#include "character/CharacterObject.h"
#include "character/TargetSensor.h"
#include "data/DBManager.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenPosition.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

void MeteorObj::Prepare() {
    if (meteorEffectObj != nullptr) {
        buffhits::MoveUnder(*meteorEffectObj, buffhits::StageRootObject());
        meteorEffectObj->SetActive(false);
    }
    if (meteorEffectObj2 != nullptr) buffhits::MoveUnder(*meteorEffectObj2, buffhits::StageRootObject());
    // A flag left set would make ExplosionStart return at once.
    explosionOn = false;
    if (targetSensor != nullptr) targetSensor->Init(targetTag, engine::Action::Of(this, &MeteorObj::HitEnemy));
}

// Every value other than 2 and 3, the default 1 included, falls as fire.
const char* MeteorObj::FallClip() const {
    switch (debuffUid) {
        case 3: return "07_fx_meteo_lightning";
        case 2: return "07_fx_meteo_ice";
        default: return "07_fx_meteo_fire";
    }
}

void MeteorObj::SensorOn(bool on) {
    if (targetSensor == nullptr) return;
    if (auto* area = targetSensor->gameObject()->GetComponent<engine::Collider2D>()) area->SetEnabled(on);
}

void MeteorObj::MeteorDrop(float /*x1*/, float /*x2*/) {
    if (meteorEffectObj == nullptr) return;
    // Cleared before the collider comes on, so that enemies met in the last fall are not struck
    // again by this one.
    if (targetSensor != nullptr) targetSensor->ClearList();
    engine::Random& random = engine::Random::Global();
    // The spot is picked in world coordinates and does not depend on where the character stands;
    // neither parameter takes part.
    const float x = random.Range(kLeftmost, kRightmost);
    const float y = random.Range(kLowest, kHighest);
    buffhits::Play(animator, FallClip());
    buffhits::PlaySound(kDropSound);
    // The last blast hid the sprite and showed the explosion, so both are turned back here.
    if (effectObjSpriteRenderer != nullptr) effectObjSpriteRenderer->SetEnabled(true);
    if (explosionEffect != nullptr) explosionEffect->gameObject()->SetActive(false);
    meteorEffectObj->transform().SetPosition({x, y, 0});
    meteorEffectObj->SetActive(true);
    SensorOn(true);
    if (effectTween != nullptr) {
        effectTween->ResetToBeginning();
        effectTween->PlayForward();
    }
}

void MeteorObj::HitEnemy() {
    CharacterObject* character = buffhits::Character();
    if (character == nullptr || targetSensor == nullptr) return;
    const int base = character->GetAdditionalAtk(static_cast<float>(power));
    // Both bonuses are percents of the base and are added, not multiplied together: base 50 with
    // throwing damage 20 and powerUp 10 gives 10 + 50 + 5 = 65.
    const int damage = base * character->buffThrowingDamage / 100 + base + base * powerUp / 100;
    // Everything met since the drop is struck again at each new contact.
    const std::vector<engine::Handle<engine::GameObject>> entered = targetSensor->GetEnterList();
    // The loop runs over a copy, so a hit that changes the sensor's list cannot upset it. Each
    // handle is resolved only when its turn comes, and an object gone by then is skipped.
    for (const engine::Handle<engine::GameObject>& handle : entered) {
        engine::GameObject* object = handle.Get();
        auto* sensor = object != nullptr ? object->GetComponent<EnemyCollideSensor>() : nullptr;
        if (sensor == nullptr) continue;
        sensor->PlayerAttacked(static_cast<float>(damage), AttackEffectObject::AttackType::ADDITIONAL, 0, 1, true, true, -1, {0, 0});
    }
}

void MeteorObj::ExplosionStart() {
    // The flag stays set for the whole coroutine, so a second call during a blast starts nothing.
    if (explosionOn) return;
    StartCoroutine(Explosion());
}

engine::Routine MeteorObj::Explosion() {
    explosionOn = true;
    co_await engine::WaitForSeconds(kExplosionLead);
    buffhits::PlaySound(kExplosionSound);
    if (effectObjSpriteRenderer != nullptr) effectObjSpriteRenderer->SetEnabled(false);
    if (explosionEffect != nullptr) {
        explosionEffect->gameObject()->SetActive(true);
        explosionEffect->Play();
    }
    CharacterObject* character = buffhits::Character();
    std::vector<engine::Handle<engine::GameObject>> inside;
    // Read after the lead and while the collider is still on, so the blast takes what the sensor
    // holds now, not everything it met on the way down.
    if (targetSensor != nullptr) inside = targetSensor->GetTargetList();
    for (const engine::Handle<engine::GameObject>& handle : inside) {
        engine::GameObject* object = handle.Get();
        auto* sensor = object != nullptr ? object->GetComponent<EnemyCollideSensor>() : nullptr;
        if (sensor == nullptr || sensor->enemyObject == nullptr || character == nullptr) continue;
        const int a = engine::Random::Global().Range(0, 100);
        // The character's bonus is a percent of the chance itself: 20 with a bonus of 50 gives 30,
        // so a roll of 30 lands and 31 does not.
        const bool landed = debuffChance + debuffChance * character->buffElementChance / 100 >= a;
        // A miss is still reported to the sensor, as -1.
        sensor->AddDebuff(landed ? debuffUid : -1);
        // The meteor has a single chain object, so while that is active further lightning landings
        // in this loop start no other.
        if (!landed || debuffUid != kLightning || meteorEffectObj2 == nullptr || meteorEffectObj2->activeSelf()) continue;
        auto* chain = meteorEffectObj2->GetComponent<ElementLightningObj>();
        const auto row = DBManager::instance != nullptr ? DBManager::instance->GetStageBuffData(kLightningRow) : nullptr;
        if (chain == nullptr || row == nullptr) continue;
        meteorEffectObj2->transform().SetPosition(sensor->enemyObject->transform().position());
        meteorEffectObj2->SetActive(true);
        // The chain's strength and target value come from the stage buff row, not from this
        // meteor's own power.
        chain->Init(sensor->enemyObject, character->GetElementAtk(static_cast<float>(row->power)), row->target);
        chain->Active();
    }
    // The spent meteor strikes nothing more until its next drop.
    SensorOn(false);
    // Cleared last, so that no new blast can begin before the collider is off.
    explosionOn = false;
}
