/*
 * Fires the shock as a timed routine. BuffEffect rolls chance1 and raises buffActive; BuffOn then
 * loads the damage and chance2 into the area, shows it once or twice, and lowers the flag after
 * the cool-down. The UP kinds reach it through Upgrade and Upgrade2.
 */
#include "buffs/FireImpactBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/EquipmentBuffData.h"
#include "buffs/FireImpactBuffEffectObj.h"
#include "buffs/StageBuffEffectObject.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"

void FireImpactBuffObj::BuffEffect() {
    if (buffActive || equipmentBuffData == nullptr) return;
    if (!StageBuffEffectObject::RollInclusive(equipmentBuffData->chance1)) return;
    // Raised before the routine starts, so hits during the lead time cannot start a second one.
    buffActive = true;
    StartCoroutine(BuffOn(kCooltime));
}

void FireImpactBuffObj::Upgrade(int upPower, int upDebuff) {
    if (shock != nullptr) shock->Upgrade(static_cast<float>(upPower), upDebuff);
}

void FireImpactBuffObj::ShowShock(float x) {
    if (effectObj == nullptr) return;
    effectObj->transform().SetLocalPosition({x, 0, 0});
    effectObj->SetActive(true);
    if (shock != nullptr) shock->EffectOn();
}

// One shock keeps the flag up for 0.03 + 0.2 + 0.6 = 0.83 seconds; the second adds 0.4 + 0.2,
// making 1.43.
engine::Routine FireImpactBuffObj::BuffOn(float cooltime) {
    co_await engine::WaitForSeconds(kLead);
    buffhits::PlaySound(kSound);
    const CharacterObject* character = Character();
    // The row's power is in hundredths of a percent of the attack, taken whole.
    const int damage = character != nullptr ? character->GetAdditionalAtk(static_cast<float>(power / 100)) : 0;
    if (shock != nullptr) shock->Init(damage, equipmentBuffData != nullptr ? equipmentBuffData->chance2 : 0);
    ShowShock(0);
    co_await engine::WaitForSeconds(kShown);
    if (effectObj != nullptr) effectObj->SetActive(false);
    // The second shock reuses the damage and chance loaded for the first.
    if (buffCount >= 1) {
        co_await engine::WaitForSeconds(kSecondAfter);
        ShowShock(1);
        co_await engine::WaitForSeconds(kShown);
        if (effectObj != nullptr) effectObj->SetActive(false);
    }
    co_await engine::WaitForSeconds(cooltime);
    buffActive = false;
}
