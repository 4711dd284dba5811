/*
 * Fires the lightning burst at intervals of physics time. Update calls BuffEffect, which returns
 * until the delay has passed, then arms the burst, shows it and schedules its hiding. BuffEnd
 * hides the chain lightning after a short wait of its own.
 */
#include "buffs/AutoLightningImpactBuffObj.h"

#include "buffs/AutoLightningImpactBuffEffectObj.h"
#include "buffs/BuffHits.h"
#include "buffs/EquipmentBuffData.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"

void AutoLightningImpactBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject,
                                      int newOverlap) {
    EquipmentBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    upChance = 0;
    if (effectObj != nullptr) effectObj->transform().SetLocalPosition({0, 0, 0});
    buffActive = true;
    // An empty time means no wait, so the first BuffEffect after Init may fire at once.
    lastActiveTime.reset();
}

void AutoLightningImpactBuffObj::BuffEffect() {
    if (!buffActive) return;
    const engine::Time::Ticks now = engine::Time::FixedTicks();
    // With a delay of 5 and a burst at 10 s, calls before 15 s return here.
    if (lastActiveTime && now - *lastActiveTime < engine::Time::FromSeconds(delay)) return;
    const CharacterObject* character = Character();
    if (character == nullptr) return;
    buffhits::PlaySound(kSound);
    // Must come before effectObj is switched on: Init clears the burst's chain flag and sets the
    // attack its hits use.
    if (burst != nullptr) burst->Init(character->GetElementAtk(static_cast<float>(power)), equipmentBuffData->chance2);
    if (effectObj != nullptr) {
        effectObj->transform().SetLocalPosition({0, 0, 0});
        effectObj->SetActive(true);
    }
    if (burst != nullptr) burst->EffectOn();
    lastActiveTime = now;
    StartCoroutine(EffectOff(kShown));
}

void AutoLightningImpactBuffObj::BuffEnd() { StartCoroutine(LightningEffectOff(kLightningOff)); }

void AutoLightningImpactBuffObj::Upgrade(int upDebuff) {
    if (burst != nullptr) burst->Upgrade(upDebuff);
}

engine::Routine AutoLightningImpactBuffObj::EffectOff(float time) {
    co_await engine::WaitForSeconds(time);
    if (effectObj != nullptr) effectObj->SetActive(false);
}

engine::Routine AutoLightningImpactBuffObj::LightningEffectOff(float time) {
    co_await engine::WaitForSeconds(time);
    if (burst != nullptr && burst->lightnigObj != nullptr) burst->lightnigObj->SetActive(false);
}
