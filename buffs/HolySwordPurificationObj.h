#pragma once
#include "buffs/PurificationFlash.h"

class HolySwordBuffObj;

// The flash over an enemy a holy sword purifies.
class HolySwordPurificationObj : public PurificationFlash {
public:
    HolySwordBuffObj* holySwordBuffObj = nullptr;

    void AnimationEnd() override;
};
