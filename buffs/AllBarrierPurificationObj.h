#pragma once
#include "buffs/PurificationFlash.h"

class AllBarrierBuffObj;

// The flash over an enemy the broken shield purifies.
class AllBarrierPurificationObj : public PurificationFlash {
public:
    AllBarrierBuffObj* allBarrierBuffObj = nullptr;

    void AnimationEnd() override;
};
