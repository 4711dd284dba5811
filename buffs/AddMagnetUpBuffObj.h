#pragma once
#include "buffs/GrantStageBuffObj.h"

// One more MAGNET stack from the equipment.
class AddMagnetUpBuffObj : public GrantStageBuffObj {
protected:
    int GrantedUid() const override { return 37; }
};
