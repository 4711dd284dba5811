#pragma once
#include "buffs/SwordBulletOptionObj.h"

// Big bullets: from the shot its count names, bullets of its power in percent.
class AddRangeAtkBuffObj : public SwordBulletOptionObj {
protected:
    void Apply(WeaponSword4Obj& scheme) override;
};
