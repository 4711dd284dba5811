/*
 * On its first raise, hands its power to the held kill-heal buff.
 */
#include "buffs/KillHPAddUpBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/KillHPAddBuffObj.h"

void KillHPAddUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (auto* base = HeldBase<KillHPAddBuffObj>(static_cast<int>(BuffData::EFFECT::KILLHPADD))) base->Upgrade(power);
}
