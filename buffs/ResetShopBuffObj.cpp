/*
 * Counts spent rerolls against the row's power plus the raise's extra.
 */
#include "buffs/ResetShopBuffObj.h"

void ResetShopBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* carrier, int newOverlap) {
    EquipmentBuffEffectObject::Init(data, ownerSide, carrier, newOverlap);
    resetMaxCount = power;
    // Init clears the extra, so Upgrade has to come after it.
    resetMaxCountUp = 0;
}

void ResetShopBuffObj::BuffEffect() {
    if (GetRemainCount() > 0) ++resetCount;
}
