#pragma once
#include "buffs/FannedShotBuffObj.h"

// The down shots, fired by every jump attack.
class DownShotBuffObj : public FannedShotBuffObj {
public:
    const char* ShotName() const override { return "downShot"; }
};
