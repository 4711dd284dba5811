#pragma once
#include "character/MovesetCharacter.h"

// The shooting moveset: in control mode 2 it shoots while an enemy is in its ranged reach, every
// third shot bigger and half as strong again; C jumps, V fires the skill, and landing on an enemy
// stamps it and bounces off.
class PlayerX : public MovesetCharacter {
public:
    void Init() override;
    void InputJump() override;
    void SetNormalState() override;
    void CheckInput() override;
    void Jump() override;
    void StampEnemyObj(EnemyCollideSensor* sensor) override;
    // The "Attack" clip's event fires the shot.
    void AttackOn(int index) override;
    void AttackOn() override { AttackOn(0); }

protected:
    void OwnStep() override;
    bool IdleAfterBlock() const override { return false; }
};
