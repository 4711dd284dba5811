/*
 * Passes its power to the held reset-shop option as its extra rerolls; without that option nothing
 * happens.
 */
#include "buffs/ResetShopUpBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/ResetShopBuffObj.h"

void ResetShopUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (auto* base = HeldBase<ResetShopBuffObj>(static_cast<int>(BuffData::EFFECT::RESETSHOP))) base->Upgrade(power);
}
