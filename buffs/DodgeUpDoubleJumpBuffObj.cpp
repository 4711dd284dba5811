/*
 * The first raise hands its power and duration to the held DODGEUPJUMPATK option, which uses them
 * for double jumps.
 */
#include "buffs/DodgeUpDoubleJumpBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/DodgeUpJumpAtkBuffObj.h"

void DodgeUpDoubleJumpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (auto* base = HeldBase<DodgeUpJumpAtkBuffObj>(static_cast<int>(BuffData::EFFECT::DODGEUPJUMPATK))) base->Upgrade(power, duration, true);
}
