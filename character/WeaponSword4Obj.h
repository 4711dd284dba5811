#pragma once
#include "character/WeaponSwordObj.h"
#include "engine/Routine.h"

// The bullet sword: a two-step combo in which every step fires a sword bullet, and an air jump
// that fires one too. The weapon's options upgrade the bullets: a big one every so many, an ice
// chance, a shorter cycle, a second bullet, a longer flight and splitting.
class WeaponSword4Obj : public WeaponSwordObj {
public:
    int rangeAttackCount = 0;  // bullets fired in the current big-bullet cycle
    const char* SchemeName() const override { return "bullet"; }
    bool upgradeBigBullet = false;
    int upgradeBigBulletCount = 0;  // cycle position from which bullets are big
    int upgradeBigBulletAtk = 0;    // percent of a normal bullet's power
    bool upgradeIceBullet = false;
    int iceChance = 0;
    int upgradeBullet2Count = 0;  // shortens the cycle and lowers its threshold
    int addBulletChange = 0;      // percent chance of a second bullet
    int addBulletRange = 0;
    bool upgradeDivisionBullet = false;

    void Init() override;
    void BulletOn() override;
    void HitBullet(engine::GameObject*) override {}
    void AttackOn() override;
    void AttackOn(int index) override;

    void UpgradeBullet(int bigBulletAtk, int bigBulletCount);
    void UpgradeIceBullet(int chance);
    void UpgradeBullet2(int count) { upgradeBullet2Count = count; }
    void AddBullet(int chance) { addBulletChange = chance; }
    void AddBulletRange(int range);
    void UpgradeBulletDivision() { upgradeDivisionBullet = true; }
    // The second bullet, a moment after the first.
    engine::Routine AddBullet();

protected:
    const Variant& Style() const override;
    void StepFired(int) override {}
    void StepDone(int step) override;
};
