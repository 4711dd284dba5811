/*
 * Passes its power to the trap option the character holds; FirstRaise is spent even when none is
 * found, so that option must be added first.
 */
#include "buffs/EndureTrapUpBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/EndureTrapBuffObj.h"

void EndureTrapUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (auto* base = HeldBase<EndureTrapBuffObj>(static_cast<int>(BuffData::EFFECT::ENDURETRAP))) base->Upgrade(power);
}
