#pragma once
#include "buffs/SwordBulletOptionObj.h"

// Bullets split in two on their hit.
class AddRangeAtk2Up2BuffObj : public SwordBulletOptionObj {
protected:
    void Apply(WeaponSword4Obj& scheme) override;
};
