#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

class WeaponSword4Obj;

// An option of the bullet sword: fired once as it is added, it writes its numbers into the
// character's control scheme when that is the bullet sword, and does nothing for another scheme.
class SwordBulletOptionObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() final;
    void BuffEnd() override {}

protected:
    virtual void Apply(WeaponSword4Obj& scheme) = 0;
    // The row's first chance column, a count or a percent as each option reads it.
    int Chance1() const;
};
