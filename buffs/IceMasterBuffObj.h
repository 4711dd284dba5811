#pragma once
#include "buffs/MasterExplosionBuffObj.h"

class IceMasterEffectObj;

// The ice master: a ice-flower explosion where ice lands on an enemy.
class IceMasterBuffObj : public MasterExplosionBuffObj {
public:
    IceMasterEffectObj* iceMasterEffectObj = nullptr;

protected:
    MasterExplosionObj* Explosion() const override;
    int Sound() const override { return 67; }
};
