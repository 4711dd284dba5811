/*
 * Gives the held revival option its number of free picks, which BuffEffect there reads at the
 * revival.
 */
#include "buffs/Revival2Up2BuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/Revival2BuffObj.h"

void Revival2Up2BuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (auto* base = HeldBase<Revival2BuffObj>(static_cast<int>(BuffData::EFFECT::REVIVAL2))) base->Upgrade2(power);
}
