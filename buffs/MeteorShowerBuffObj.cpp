/*
 * Turns counted landings into meteor drops, one at a time until Upgrade sets showerOn and as a
 * timed coroutine after that. Both ways go through DropNext, so the element order carries on from
 * one to the other.
 */
#include "buffs/MeteorShowerBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/EquipmentBuffData.h"
#include "buffs/MeteorObj.h"

void MeteorShowerBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    EquipmentBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    checkCount = 0;
    powerUp = 0;
    showerOn = false;
    numUp = 0;
    dropNum = 0;
    dropDelay = 10;
    lastDropX = kNoDrop;
    lastDropType = 0;
    showerActive = false;
    for (MeteorObj* meteor : {meteorFireObj, meteorIceObj, meteorLightningObj}) {
        if (meteor == nullptr) continue;
        meteor->Prepare();
        meteor->Init(data.power, data.chance1);
    }
}

void MeteorShowerBuffObj::BuffEffect() {
    // With a delay of 3, two calls only count and the third drops and resets the count.
    ++checkCount;
    // The row's delay counts landings, not seconds.
    if (static_cast<float>(checkCount) < delay) return;
    if (!showerOn) {
        DropNext();
    } else if (!showerActive) {
        // A count that comes due during a running shower starts no second one, yet is still used
        // up.
        StartCoroutine(MeteorShower(dropNum + numUp, dropDelay));
    }
    checkCount = 0;
}

void MeteorShowerBuffObj::DropNext() {
    MeteorObj* meteors[] = {meteorFireObj, meteorIceObj, meteorLightningObj};
    if (MeteorObj* meteor = meteors[lastDropType]) meteor->MeteorDrop(kNoDrop, kNoDrop);
    lastDropType = (lastDropType + 1) % 3;
}

engine::Routine MeteorShowerBuffObj::MeteorShower(int num, float wait) {
    showerActive = true;
    for (int i = 0; i < num; ++i) {
        DropNext();
        // The wait also follows the last drop: 6 drops at 0.5 seconds keep showerActive set for
        // about 3 seconds.
        co_await engine::WaitForSeconds(wait);
    }
    showerActive = false;
}

namespace {

MeteorShowerBuffObj* Shower(const EquipmentBuffEffectObject& raise) {
    return raise.HeldBase<MeteorShowerBuffObj>(static_cast<int>(BuffData::EFFECT::METEORSHOWER));
}

}  // namespace

void MeteorShowerUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (MeteorShowerBuffObj* shower = Shower(*this)) shower->Upgrade(GetPower(), delay);
}

// Sets only the extra number, which has no effect until the other raise has turned showers on.
void MeteorShowerUp2BuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (MeteorShowerBuffObj* shower = Shower(*this)) shower->Upgrade2(GetPower());
}
