#pragma once
#include "buffs/StageBuffEffectObject.h"

// The wing lowers the life a fall costs; the run's fall handling reads it while it is switched on.
class WingBuffObj : public StageBuffEffectObject {
public:
    void BuffEffect() override {}
    void BuffEnd() override;
};
