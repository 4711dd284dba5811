/*
 * PlayBurst triggers the effect's own Burst or, where it has none, just shows the effect object.
 * Its timer runs even without an effect object, so the option still ends.
 */
#include "buffs/BurstBuffObj.h"

#include "buffs/Revival2BuffEffectObj.h"
#include "engine/GameObject.h"

void BurstBuffObj::BuffEnd() { gameObject()->SetActive(false); }

void BurstBuffObj::PlayBurst() {
    if (effectObj != nullptr) {
        if (auto* burst = effectObj->GetComponent<Revival2BuffEffectObj>()) burst->Burst();
        else effectObj->SetActive(true);
    }
    StartCoroutine(BurstCooltime());
}

engine::Routine BurstBuffObj::BurstCooltime() {
    co_await engine::WaitForSeconds(kBurstSeconds);
    if (effectObj != nullptr) effectObj->SetActive(false);
    co_await engine::WaitForSeconds(kAfterBurstSeconds);
    BuffEnd();
}
