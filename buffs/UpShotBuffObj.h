#pragma once
#include "buffs/FannedShotBuffObj.h"

// The up shots, fired by every ground attack step.
class UpShotBuffObj : public FannedShotBuffObj {
public:
    const char* ShotName() const override { return "upShot"; }
};
