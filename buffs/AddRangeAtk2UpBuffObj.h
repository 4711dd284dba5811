#pragma once
#include "buffs/SwordBulletOptionObj.h"

// Bullets fly this much farther.
class AddRangeAtk2UpBuffObj : public SwordBulletOptionObj {
protected:
    void Apply(WeaponSword4Obj& scheme) override;
};
