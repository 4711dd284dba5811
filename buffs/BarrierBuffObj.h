#pragma once
#include "buffs/StageBuffEffectObject.h"

// Absorbs one whole hit while on; every new stack switches it on again.
class BarrierBuffObj : public StageBuffEffectObject {
public:
    void BuffEnd() override;
};
