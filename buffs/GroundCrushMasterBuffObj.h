#pragma once
#include "buffs/StageBuffEffectObject.h"

class GroundCrushMasterEffectObj;

// The ground crush: every ground wave of the upper attack also sends this wave along the ground,
// raising three crushes behind it, at most once a cool-down.
class GroundCrushMasterBuffObj : public StageBuffEffectObject {
public:
    GroundCrushMasterEffectObj* groundCrushMasterEffectObj = nullptr;

    void BuffEffect() override;
    void BuffEnd() override {}
};
