/*
 * Writes its power into the held reflect option as the cap, replacing the value there rather than
 * adding to it.
 */
#include "buffs/ReflectDamageUpBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/ReflectDamageBuffObj.h"

void ReflectDamageUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (auto* base = HeldBase<ReflectDamageBuffObj>(static_cast<int>(BuffData::EFFECT::REFLECTDAMAGE))) base->addMaxDamage = power;
}
