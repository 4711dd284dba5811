/*
 * Hands its power to the sword scheme as added range.
 */
#include "buffs/AddRangeAtk2UpBuffObj.h"

#include "character/WeaponSword4Obj.h"

void AddRangeAtk2UpBuffObj::Apply(WeaponSword4Obj& scheme) { scheme.AddBulletRange(power); }
