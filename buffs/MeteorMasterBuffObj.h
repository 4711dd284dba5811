#pragma once
#include "buffs/StageBuffEffectObject.h"
#include "engine/Math.h"

// The meteor master, held once all three meteor buffs are: it drops the three together on the
// character's double jumps. Here where they are aimed; the drop comes with the buff.
class MeteorMasterBuffObj : public StageBuffEffectObject {
public:
    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;

    void SetTargetPosition(engine::Vector3 start, engine::Vector3 target);
};
