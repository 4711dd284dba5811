/*
 * Copies its power into the held Wing2BuffObj's costDown, replacing the earlier value rather than
 * adding to it.
 */
#include "buffs/Wing2UpBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/Wing2BuffObj.h"

void Wing2UpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (auto* base = HeldBase<Wing2BuffObj>(static_cast<int>(BuffData::EFFECT::WING2))) base->costDown = power;
}
