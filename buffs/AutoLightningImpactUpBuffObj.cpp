/*
 * Hands the row's chance1 to the held lightning burst buff as extra shock points, replacing
 * earlier ones; without that buff it does nothing.
 */
#include "buffs/AutoLightningImpactUpBuffObj.h"

#include "buffs/AutoLightningImpactBuffObj.h"
#include "buffs/BuffData.h"
#include "buffs/EquipmentBuffData.h"

void AutoLightningImpactUpBuffObj::BuffEffect() {
    auto* base = HeldBase<AutoLightningImpactBuffObj>(static_cast<int>(BuffData::EFFECT::AUTOLIGHTNINGIMPACT));
    if (base != nullptr && equipmentBuffData != nullptr) base->Upgrade(equipmentBuffData->chance1);
}
