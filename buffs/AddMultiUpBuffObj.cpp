/*
 * Hands its power to Upgrade of the held ADDMULTI buff, if there is one.
 */
#include "buffs/AddMultiUpBuffObj.h"

#include "buffs/AddMultiBuffObj.h"
#include "buffs/BuffData.h"

void AddMultiUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (auto* base = HeldBase<AddMultiBuffObj>(static_cast<int>(BuffData::EFFECT::ADDMULTI))) base->Upgrade(power);
}
