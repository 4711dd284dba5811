/*
 * Hands over its power as percent and Chance1 as shot count.
 */
#include "buffs/AddRangeAtkBuffObj.h"

#include "character/WeaponSword4Obj.h"

void AddRangeAtkBuffObj::Apply(WeaponSword4Obj& scheme) { scheme.UpgradeBullet(power, Chance1()); }
