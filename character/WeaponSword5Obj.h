#pragma once
#include "character/WeaponSwordObj.h"

// The earthquake sword: a slow two-blow combo of the first and the third step whose finishing
// blow shakes the ground, strong jump, rising and dash attacks, a short reach and no bullets.
class WeaponSword5Obj : public WeaponSwordObj {
public:
    void Init() override;
    const char* SchemeName() const override { return "earthquake"; }
    void BulletOn() override {}
    void ReturnBullet(AddRangeAtkObj*) override {}
    void AttackOn() override;
    void AttackOn(int index) override;

protected:
    const Variant& Style() const override;
    void StepFired(int step) override;
    int NextStep(int step) const override { return step + 2 > maxAttack ? 1 : step + 2; }
};
