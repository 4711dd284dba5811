/*
 * Hands its chance to the scheme as the ice chance.
 */
#include "buffs/AddRangeAtkUpBuffObj.h"

#include "character/WeaponSword4Obj.h"

void AddRangeAtkUpBuffObj::Apply(WeaponSword4Obj& scheme) { scheme.UpgradeIceBullet(Chance1()); }
