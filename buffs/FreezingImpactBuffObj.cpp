/*
 * Fires the ice shock's burst: BuffEffect marks the buff spent, starts the timer that hides the
 * burst, hands the burst its attack and chance, and shows it. The timer and the spent mark are
 * separate, so hiding the burst does not make the buff ready again; BuffEnd does.
 */
#include "buffs/FreezingImpactBuffObj.h"

#include "buffs/EquipmentBuffData.h"
#include "buffs/FreezingImpactBuffEffectObj.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"

void FreezingImpactBuffEffectObj::EffectOn() {
    gameObject()->SetActive(true);
    if (particleEffect != nullptr) particleEffect->Play();
}

void FreezingImpactBuffObj::BuffEffect() {
    if (buffActive) return;
    // Set before the burst is looked up, so a firing that finds no character or burst still counts
    // as spent until BuffEnd.
    buffActive = true;
    StartCoroutine(Cooltime());
    const CharacterObject* character = Character();
    auto* burst = effectObj != nullptr ? effectObj->GetComponent<FreezingImpactBuffEffectObj>() : nullptr;
    if (character == nullptr || burst == nullptr) return;
    burst->Init(character->GetAdditionalAtk(static_cast<float>(power)), equipmentBuffData != nullptr ? equipmentBuffData->chance1 : 0);
    effectObj->SetActive(true);
    burst->EffectOn();
}

engine::Routine FreezingImpactBuffObj::Cooltime() {
    co_await engine::WaitForSeconds(kShown);
    if (effectObj != nullptr) effectObj->SetActive(false);
}

void FreezingImpactBuffObj::Upgrade(float upPower, int upDebuff) {
    if (auto* burst = effectObj != nullptr ? effectObj->GetComponent<FreezingImpactBuffEffectObj>() : nullptr) burst->Upgrade(upPower, upDebuff);
}
