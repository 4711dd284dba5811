#pragma once
#include "buffs/MasterExplosionBuffObj.h"

class FireMasterEffectObj;

// The fire master: a fire explosion where fire lands on an enemy.
class FireMasterBuffObj : public MasterExplosionBuffObj {
public:
    FireMasterEffectObj* fireMasterEffectObj = nullptr;

protected:
    MasterExplosionObj* Explosion() const override;
    int Sound() const override { return 66; }
};
