#pragma once
#include "buffs/GrantStageBuffObj.h"

// One MAGNET stack from the equipment.
class AddMagnetBuffObj : public GrantStageBuffObj {
protected:
    int GrantedUid() const override { return 37; }
};
