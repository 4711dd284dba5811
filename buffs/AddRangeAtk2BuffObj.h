#pragma once
#include "buffs/SwordBulletOptionObj.h"

// A chance in percent of a second bullet per attack.
class AddRangeAtk2BuffObj : public SwordBulletOptionObj {
protected:
    void Apply(WeaponSword4Obj& scheme) override;
};
