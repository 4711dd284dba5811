#pragma once
#include "buffs/PurificationFlash.h"

class PurifyAttackBuffObj;

// The flash over an enemy a melee hit purifies.
class PurifyAttackPurificationObj : public PurificationFlash {
public:
    PurifyAttackBuffObj* purifyAttackBuffObj = nullptr;

    void AnimationEnd() override;
};
