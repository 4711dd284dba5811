#pragma once
#include "run/StageRoot.h"

// The scroll under the attacks of the charging and the evading swords, which their prototype
// movesets set up as those weapons do.
namespace schemespeeds {

// Each charged step faster than the one before, the guard standing still.
inline void Charging(StageRoot& stage) {
    stage.SetAttackMoveSpeed(6);
    stage.SetAttack1MoveSpeed(8);
    stage.SetAttack2MoveSpeed(10);
    stage.SetAttack3MoveSpeed(12);
    stage.SetJumpFrontAttackMoveSpeed(8);
    stage.SetDownAttack2MoveSpeed(12);
    stage.SetGuardMoveSpeed(0);
}

// Every step at one pace; the evade scrolls the stage back at `backstep`.
inline void Evading(StageRoot& stage, float backstep) {
    for (void (StageRoot::*set)(float) : {&StageRoot::SetAttackMoveSpeed, &StageRoot::SetAttack1MoveSpeed,
                                          &StageRoot::SetAttack2MoveSpeed, &StageRoot::SetAttack3MoveSpeed}) {
        (stage.*set)(5);
    }
    stage.SetJumpFrontAttackMoveSpeed(8);
    stage.SetBackstepMoveSpeed(backstep);
}

}  // namespace schemespeeds
