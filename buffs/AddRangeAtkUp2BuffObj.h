#pragma once
#include "buffs/SwordBulletOptionObj.h"

// Big bullets come this many shots sooner.
class AddRangeAtkUp2BuffObj : public SwordBulletOptionObj {
protected:
    void Apply(WeaponSword4Obj& scheme) override;
};
