/*
 * Passes its power and its row's chance1 to the fire shock the character holds, and does nothing
 * without one.
 */
#include "buffs/FireImpactUpBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/EquipmentBuffData.h"
#include "buffs/FireImpactBuffObj.h"

void FireImpactUpBuffObj::BuffEffect() {
    auto* base = HeldBase<FireImpactBuffObj>(static_cast<int>(BuffData::EFFECT::FIREIMPACT));
    if (base != nullptr && equipmentBuffData != nullptr) base->Upgrade(power, equipmentBuffData->chance1);
}
