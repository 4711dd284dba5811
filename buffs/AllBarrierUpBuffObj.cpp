/*
 * Both raises pass their settings to the held shield: one switches on its return after a delay,
 * the other its purifying with chance1. With no shield held, neither does anything.
 */
#include "buffs/AllBarrierUpBuffObj.h"

#include "buffs/AllBarrierBuffObj.h"
#include "buffs/AllBarrierUp2BuffObj.h"
#include "buffs/BuffData.h"
#include "buffs/EquipmentBuffData.h"

namespace {

AllBarrierBuffObj* Shield(const EquipmentBuffEffectObject& raise) {
    return raise.HeldBase<AllBarrierBuffObj>(static_cast<int>(BuffData::EFFECT::ALLBARRIER));
}

}  // namespace

void AllBarrierUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (AllBarrierBuffObj* shield = Shield(*this)) shield->Upgrade(true, delay);
}

void AllBarrierUp2BuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (AllBarrierBuffObj* shield = Shield(*this); shield != nullptr && equipmentBuffData != nullptr)
        shield->Upgrade2(equipmentBuffData->chance1);
}
