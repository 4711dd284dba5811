#pragma once
#include "character/CharacterObject.h"
#include "character/MovesetKeys.h"

// The combo moveset on the base physics step, jump and taps: Z swings up to three steps, a press
// during a swing keeps the combo going; a second jump while still rising low becomes the upper
// attack and a jump after it the down attack; in the air Z is the jump-front attack.
class PlayerZero : public CharacterObject {
public:
    float nearGround = 1.7f;

    void Update() override { keys.Latch(); }
    void prefromJump() override;
    void CheckInput() override;
    void Attack() override;
    void DownAttack() override;
    void RunStop() override { run = false; }
    bool DashStart(int dashCount) override;
    void DashStop() override;
    bool CheckAttackStack() override { return attackCount < attackStack; }
    bool CheckMaxAttack() override { return attackStack <= 1 || attackStack >= maxAttack; }
    void DebugMaxAttack() override;
    void LandingEvent() override;

    float AttackInterval() const;

private:
    engine::Routine UpperLift(float fromY);
    void ResetCombo();
    MovesetKeys keys;
};
