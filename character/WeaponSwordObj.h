#pragma once
#include "character/WeaponObj.h"

#include <array>

// The basic scheme: a three-step ground combo, a rising attack on the first jump and a front
// attack on the air jump, a timed guard, and a sword bullet on every third combo step.
class WeaponSwordObj : public WeaponObj {
public:
    float lastAttackTime = 0;
    float attackContinuousTime = 0;  // the longest pause that keeps the combo going

    void Init() override;
    const char* SchemeName() const override { return "basic"; }
    bool AnswersTaps() const override { return true; }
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

protected:
    // What the heavier and the bullet variants of this scheme change: the combo's clips, sounds,
    // pace and scroll, and how their jumps are taken and look.
    struct Variant {
        std::array<float, 3> clipSeconds;   // combo clip length by step
        float jumpAttackSeconds;
        float meleeReach;                   // the melee range sensor's length
        float hitSpeed;                     // the combo boxes' slash animation speed
        std::array<int, 3> stepSounds;
        std::array<float, 3> autoAttackDelays;
        std::array<int, 3> stepMoveTypes;   // the scroll while nothing is in front
        float selfMoveForce;                // the own push forward with `moveFrontOn`
        float upperReachX;
        bool jumpFromNoneInPreInput;
        bool jumpSwitchesBoxesOff;
        bool airJumpByComboCount;           // the character's own combo counter off 1 makes an air jump
        bool restartDoubleJumpEffect;
        int airJumpSound;                   // after the double jump's sound; -1 for none
        int airAttackSound;
        bool airJumpBullet;
        bool airJumpDodgeUp;                // DODGEUPJUMPATK "JumpAttack" on the air jump, not the first
    };
    virtual const Variant& Style() const;
    // The step's own work once its clip plays, before the thrown swords are counted.
    virtual void StepFired(int step);
    // After the thrown swords are counted.
    virtual void StepDone(int step) { (void)step; }
    virtual int NextStep(int step) const { return step >= maxAttack ? 1 : step + 1; }
    AddRangeAtkObj* TakeBullet();
    // Places, arms and starts combo box `index`: power from `coefficient`, reach widened by the sword aura.
    void ArmCombo(int index, float coefficient, float reach, float height, bool activateFirst);
};
