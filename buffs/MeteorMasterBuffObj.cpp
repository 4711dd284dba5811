#include "buffs/MeteorMasterBuffObj.h"

void MeteorMasterBuffObj::SetTargetPosition(engine::Vector3 start, engine::Vector3 target) {
    startPosition = start;
    targetPosition = target;
}
