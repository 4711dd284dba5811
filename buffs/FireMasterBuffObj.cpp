/*
 * Hands the base class its explosion; the include supplies the full type the pointer conversion
 * needs.
 */
#include "buffs/FireMasterBuffObj.h"

#include "buffs/FireMasterEffectObj.h"

MasterExplosionObj* FireMasterBuffObj::Explosion() const { return fireMasterEffectObj; }
