/*
 * Supplies the shared explosion logic with the ice-flower object.
 */
#include "buffs/IceMasterBuffObj.h"

#include "buffs/IceMasterEffectObj.h"

MasterExplosionObj* IceMasterBuffObj::Explosion() const { return iceMasterEffectObj; }
