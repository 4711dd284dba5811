/*
 * Each firing adds power per mille of the current attack until maxOverlap plus stackUp firings
 * have counted; an attack of 200 at power 5 adds 1.
 */
#include "buffs/GoldAttack.h"

#include "buffs/EquipmentBuffData.h"
#include "character/CharacterObject.h"

void GoldAttack::BuffEffect() {
    CharacterObject* character = Character();
    const int cap = equipmentBuffData != nullptr ? equipmentBuffData->maxOverlap : 0;
    if (character == nullptr || buffStack >= cap + stackUp) return;
    ++buffStack;
    addPower += static_cast<float>(power);
    character->buffAtk += static_cast<float>(character->GetAtk()) * static_cast<float>(power) / 1000.0f;
}
