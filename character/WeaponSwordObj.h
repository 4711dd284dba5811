#pragma once
#include "character/WeaponObj.h"

// The basic scheme: a three-step ground combo, a rising attack on the first jump and a front
// attack on the air jump, a timed guard, and a sword bullet on every third combo step.
class WeaponSwordObj : public WeaponObj {
public:
    float lastAttackTime = 0;
    float attackContinuousTime = 0;  // the longest pause that keeps the combo going

    void Init() override;
    void AttackClick() override;
    void AttackDown() override {}
    void AttackUp() override {}
    void GuardClick() override;
    void JumpClick() override;
    void Attack() override;
    void BulletOn() override;
    void ReturnBullet(AddRangeAtkObj* bullet) override;
    void Jump() override;
    void AttackOn() override;
    void AttackOn(int index) override;
    void JumpUpperAtkOn() override;
    void JumpFrontAtkOn() override;
    void Guard();

private:
    bool FrontEmpty() const;
    bool RunStopped() const;
    void Sound(int index) const;
};
