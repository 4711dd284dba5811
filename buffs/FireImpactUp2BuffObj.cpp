/*
 * Sets the held fire shock's buffCount to its power; a repeated call only sets it again.
 */
#include "buffs/FireImpactUp2BuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/FireImpactBuffObj.h"

void FireImpactUp2BuffObj::BuffEffect() {
    if (auto* base = HeldBase<FireImpactBuffObj>(static_cast<int>(BuffData::EFFECT::FIREIMPACT))) base->Upgrade2(power);
}
