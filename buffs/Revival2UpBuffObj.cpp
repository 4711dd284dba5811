/*
 * Passes its duration to the held revival option as whole seconds, so 2.9 would count as 2.
 */
#include "buffs/Revival2UpBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/Revival2BuffObj.h"

void Revival2UpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (auto* base = HeldBase<Revival2BuffObj>(static_cast<int>(BuffData::EFFECT::REVIVAL2)))
        base->Upgrade(static_cast<int>(duration));
}
