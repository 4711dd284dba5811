/*
 * Hands its percent to the held run recovery, which works from the row's delay: a stretch of 50 at
 * power 80 becomes 40.
 */
#include "buffs/RunRecoverUpBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/RunRecoverBuffObj.h"

void RunRecoverUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (auto* base = HeldBase<RunRecoverBuffObj>(static_cast<int>(BuffData::EFFECT::RUNRECOVER))) base->Upgrade(power);
}
