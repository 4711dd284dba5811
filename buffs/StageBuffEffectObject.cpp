#include "buffs/StageBuffEffectObject.h"

#include "buffs/StageBuffData.h"
#include "engine/Time.h"

void StageBuffEffectObject::Init(const StageBuffData& data, SIDE ownerSide, engine::GameObject* targetObject,
                                 int newOverlap) {
    uid = data.uid;
    effect = static_cast<int>(data.effect);
    power = data.power;
    side = ownerSide;
    target = targetObject;
    overlap = newOverlap;
}

void StageBuffEffectObject::SetBuffOn() {
    buffOn = true;
    startTime = engine::Time::fixedTime();
    lastFireTime = startTime;
}
