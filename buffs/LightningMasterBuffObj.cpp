/*
 * Supplies the shared explosion logic with the thunderbolt object.
 */
#include "buffs/LightningMasterBuffObj.h"

#include "buffs/LightningMasterEffectObj.h"

MasterExplosionObj* LightningMasterBuffObj::Explosion() const { return lightningMasterEffectObj; }
