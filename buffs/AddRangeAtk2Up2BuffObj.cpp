/*
 * Switches on splitting in the scheme, without any power or chance.
 */
#include "buffs/AddRangeAtk2Up2BuffObj.h"

#include "character/WeaponSword4Obj.h"

void AddRangeAtk2Up2BuffObj::Apply(WeaponSword4Obj& scheme) { scheme.UpgradeBulletDivision(); }
