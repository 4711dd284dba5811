/*
 * The first raise upgrades the held DAMAGEDUMMY option; if none is held, nothing is upgraded.
 */
#include "buffs/DamageDummyUpBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/DamageDummyBuffObj.h"

void DamageDummyUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (auto* base = HeldBase<DamageDummyBuffObj>(static_cast<int>(BuffData::EFFECT::DAMAGEDUMMY))) base->Upgrade();
}
