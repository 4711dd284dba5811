#pragma once
#include "buffs/StageBuffEffectObject.h"
#include "engine/Math.h"

#include <vector>

class MeteorBuffObj;

// The meteor master, held once all three meteor buffs are: its first double jump takes the
// meteors over, larger, and every later one drops the three together.
class MeteorMasterBuffObj : public StageBuffEffectObject {
public:
    bool initBuff = false;
    std::vector<MeteorBuffObj*> meteorBuffObjs;
    bool screenFixed = false;
    float fixedRevision = -4;
    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;

    void Update() override {}
    bool CheckCooltime() override { return buffOn && StageBuffEffectObject::CheckCooltime(); }
    void SetTargetPosition(engine::Vector3 start, engine::Vector3 target);
    void BuffEffect() override;
    void BuffEnd() override {}
};
