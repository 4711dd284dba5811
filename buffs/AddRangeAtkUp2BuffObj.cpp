/*
 * Hands its power to the scheme as the shots saved.
 */
#include "buffs/AddRangeAtkUp2BuffObj.h"

#include "character/WeaponSword4Obj.h"

void AddRangeAtkUp2BuffObj::Apply(WeaponSword4Obj& scheme) { scheme.UpgradeBullet2(power); }
