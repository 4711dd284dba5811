#pragma once
#include "buffs/MasterExplosionBuffObj.h"

class LightningMasterEffectObj;

// The lightning master: a thunderbolt where lightning lands on an enemy.
class LightningMasterBuffObj : public MasterExplosionBuffObj {
public:
    LightningMasterEffectObj* lightningMasterEffectObj = nullptr;

protected:
    MasterExplosionObj* Explosion() const override;
    int Sound() const override { return 68; }
};
