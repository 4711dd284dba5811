/*
 * Fixes the size of one heal from the max life at Init; each firing then heals that much or the
 * life still missing, whichever is less, and adds it to the running total.
 */
#include "buffs/GetBuffRecoverHpBuffObj.h"

#include "buffs/EquipmentBuffData.h"
#include "character/CharacterObject.h"

#include <algorithm>

void GetBuffRecoverHpBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject,
                                   int newOverlap) {
    HealBuffObj::Init(data, ownerSide, targetObject, newOverlap);
    recoverHp = 0;
    const CharacterObject* character = Character();
    const int maxLife = character != nullptr ? character->GetMaxLife() : 0;
    maxRecoverHp = maxLife * data.chance1 / 100;
    // A max life of 250 and a power of 30 give 7, as the integer division drops the half.
    recoverAbleHp = maxLife * data.power / 1000;
}

void GetBuffRecoverHpBuffObj::BuffEffect() {
    const CharacterObject* character = Character();
    // At full life this leaves before the number and the sound, so neither appears.
    if (character == nullptr || character->GetLife() >= engine::Decimal(character->GetMaxLife())) return;
    const int missing = (engine::Decimal(character->GetMaxLife()) - character->GetLife()).ToInt32();
    const int amount = std::min(recoverAbleHp, missing);
    Heal(amount);
    recoverHp += amount;
    PlayHealSound();
}
