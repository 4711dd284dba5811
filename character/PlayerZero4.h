#pragma once
#include "character/MovesetCharacter.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

// The evading moveset: X (or the guard button) evades for 0.23 s behind a decoy while the stage
// runs backwards, the enemies stand and nothing hurts the character, once every 2.3 s; every
// ground swing and every jump-front attack also shoots. Z and X count only in control mode 1; in
// control mode 2 it attacks by itself while enemies are in reach.
class PlayerZero4 : public MovesetCharacter {
public:
    engine::GameObject* decoy = nullptr;

    void Init() override;
    void InputAttack() override;
    void InputJump() override;
    void InputGuard() override;
    void SetNormalState() override;
    void CheckInput() override;
    void Attack() override;
    void Jump() override;
    void ActiveSkill() override;
    void AttackOn(int index) override;
    void LandingEvent() override {}

    void Evade();
    engine::Routine EvadeCoroutine();
    // An evade cut short (an attack or a rising jump that starts during it) still gives back what
    // it took: invincibility, the enemies' stop, the black-out and the backward scroll.
    void StopEvade();
    void RangedAttack();

protected:
    void OwnStep() override { AutomaticAttacks(); }
    void ComboShot() override { RangedAttack(); }
    void AutoShot() override { RangedAttack(); }
    void BeforeUpperAttackJump() override { StopEvade(); }

private:
    void EvadeEnd();
};
