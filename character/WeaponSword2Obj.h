#pragma once
#include "character/WeaponObj.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

// The evading sword: the guard button is an evade, 0.43 s in which the stage runs backwards
// under the character behind a decoy, the nearby enemies freeze, the screen darkens and nothing
// hurts it. Every ground step and every air attack also shoots, and the air attack is a
// jump-front attack usable twice an airtime.
class WeaponSword2Obj : public WeaponObj {
public:
    engine::GameObject* decoy = nullptr;
    float lastAttackTime = 0;
    float attackContinuousTime = 0;

    void Init() override;
    bool AnswersTaps() const override { return true; }
    const char* SchemeName() const override { return "evade"; }
    void AttackClick() override;
    void AttackDown() override {}
    void AttackUp() override {}
    void GuardClick() override { Evade(); }
    void JumpClick() override;
    void Attack() override;
    void RangedAttack(int multi) override;
    int CheckBulletEffect() override;
    void Jump() override;
    void Evade();
    void JumpFrontAttack();
    engine::Routine EvadeCoroutine();

private:
    // The jump-front attack may follow at once.
    void FreeJumpFrontAttack();
};
