/*
 * Hands its chance to the sword scheme through AddBullet.
 */
#include "buffs/AddRangeAtk2BuffObj.h"

#include "character/WeaponSword4Obj.h"

void AddRangeAtk2BuffObj::Apply(WeaponSword4Obj& scheme) { scheme.AddBullet(Chance1()); }
