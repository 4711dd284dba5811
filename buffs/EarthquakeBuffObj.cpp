/*
 * The sound plays on every call, even when the quake's roll then fails.
 */
#include "buffs/EarthquakeBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/EarthquakeBuffEffectObj.h"
#include "buffs/EquipmentBuffData.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"

void EarthquakeBuffObj::BuffEffect() {
    buffhits::PlaySound(kSound);
    const CharacterObject* character = Character();
    if (character == nullptr || quake == nullptr || effectObj == nullptr) return;
    // Init comes before EffectOn, which rolls the chance set here.
    quake->Init(character->GetElementAtk(static_cast<float>(power)), equipmentBuffData->chance1);
    effectObj->transform().SetLocalPosition({0, 0, 0});
    // Activated before EffectOn, because a failed roll there hides the quake again and a later
    // activation would undo that.
    effectObj->SetActive(true);
    quake->EffectOn();
}

void EarthquakeBuffObj::BuffEnd() {
    if (quake != nullptr) quake->buffActive = false;
}
