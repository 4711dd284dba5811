/*
 * Hands its power to the held gold attack as the number of extra stacks.
 */
#include "buffs/GoldAttackUp.h"

#include "buffs/BuffData.h"
#include "buffs/GoldAttack.h"

void GoldAttackUp::BuffEffect() {
    if (!FirstRaise()) return;
    if (auto* base = HeldBase<GoldAttack>(static_cast<int>(BuffData::EFFECT::GOLDATTACK))) base->Upgrade(power);
}
