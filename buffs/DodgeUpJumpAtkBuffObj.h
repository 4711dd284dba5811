#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Routine.h"

#include <string>

// A jump attack (and, with the raise, a double jump) raises the dodge for a while; a new one
// starts the raise over.
class DodgeUpJumpAtkBuffObj : public EquipmentBuffEffectObject {
public:
    // Hundredths of a percent, and seconds.
    int doubleJumpDodge = 0;
    float doubleJumpDodgeDuration = 0;
    bool checkDoubleJump = false;
    bool dodgeUp = false;
    int beforeBuffDodge = 0;

    void BuffEffect() override {}
    // "JumpAttack" or "DoubleJump".
    void BuffEffect(const std::string& act) override;
    void BuffEnd() override {}
    void Upgrade(int dodge, float dodgeDuration, bool doubleJump);

private:
    engine::RoutineHandle DodgeUpCoroutine;
    void Restart(float delay, int addDodge);
    engine::Routine DodgeUp(float delay, int addDodge);
};
