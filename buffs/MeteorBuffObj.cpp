#include "buffs/MeteorBuffObj.h"

#include "engine/Time.h"

bool MeteorBuffObj::CheckCooltime() {
    if (!buffOn || stop) return false;
    return delay < engine::Time::fixedTime() - lastBuffTime;
}

void MeteorBuffObj::SetTargetPosition(engine::Vector3 start, engine::Vector3 target) {
    startPosition = start;
    targetPosition = target;
}

void MeteorBuffObj::BuffEffect() {
    if (!CheckCooltime()) return;
    lastBuffTime = engine::Time::fixedTime();
}
