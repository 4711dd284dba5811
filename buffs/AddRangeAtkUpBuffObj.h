#pragma once
#include "buffs/SwordBulletOptionObj.h"

// Every bullet may carry ice, with its chance.
class AddRangeAtkUpBuffObj : public SwordBulletOptionObj {
protected:
    void Apply(WeaponSword4Obj& scheme) override;
};
