/*
 * Heals on each kill until the row's cap is reached, then may raise the max life on that last
 * counted kill.
 */
#include "buffs/KillHPAddBuffObj.h"

#include "buffs/EquipmentBuffData.h"
#include "character/CharacterObject.h"
#include "engine/Decimal.h"

void KillHPAddBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject,
                            int newOverlap) {
    HealBuffObj::Init(data, ownerSide, targetObject, newOverlap);
    // A fresh Init withdraws the raise until Upgrade is called again.
    maxBuffAble = false;
    maxAddPower = static_cast<float>(data.chance1);
}

void KillHPAddBuffObj::BuffEffect() {
    const int kills = equipmentBuffData != nullptr ? equipmentBuffData->maxOverlap : 0;
    CharacterObject* character = Character();
    if (character == nullptr || addPowerCount >= kills) return;
    ++addPowerCount;
    // Base life 2000 with power 5 heals 2000 * 5 / 1000 = 10.
    Heal((character->GetBaseLife() * engine::Decimal(power) / engine::Decimal(1000)).ToInt32());
    if (!maxBuffAble || addPowerCount < kills) return;
    maxBuffAble = false;
    const engine::Decimal raise = character->GetBaseLife() * engine::Decimal::FromFloat(addPowerUp) / engine::Decimal(1000);
    character->AddBuffHp(raise.ToFloat());
}
