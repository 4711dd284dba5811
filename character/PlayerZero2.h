#pragma once
#include "character/MovesetCharacter.h"

// The weapon's moveset: it reads no keys; the attack and jump taps go to the weapon control
// scheme (the attack only while an enemy is in melee reach), whose combos call back the ground
// combo, the jump-front attack and the jump; with no weapon equipped it answers them itself. In
// control mode 2 it swings and shoots by itself.
class PlayerZero2 : public MovesetCharacter {
public:
    void Init() override;
    void InputAttack() override;
    void InputJump() override;
    void SetNormalState() override;
    // A tap buffered during a ground attack is the scheme's next combo step, or the moveset's own
    // when the scheme answers no tap.
    void NormalAttackOff() override;
    void CheckInput() override {}
    void Attack() override;
    void Jump() override;
    void LandingEvent() override {}
    void SetIsGrounded(bool value) override;
    // Alive only: the fall check, the pull back or the own movement's limit, automatic damage, and
    // in control mode 2 the automatic swings and shots. No skill points.
    void FixedUpdate() override;
    void RangedAttack();

protected:
    void AutoShot() override { RangedAttack(); }

private:
    bool SchemeAnswersTaps() const;
};
