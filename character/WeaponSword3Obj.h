#pragma once
#include "character/WeaponObj.h"
#include "engine/Routine.h"

#include <array>

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

// The charging sword: holding the attack button charges up to three levels on a three-part
// gauge, releasing it attacks, a plain swing at level 0, else a rush through everything in front
// that ends in a finishing blow growing with the level. From level 2 the character has super
// armour and ranged hits miss it. The guard button knocks back on the ground and strikes down in
// the air; the jump button has no attack. The automatic attack's taps hold the button as a player
// would (see AttackClick).
class WeaponSword3Obj : public WeaponObj {
public:
    engine::GameObject* chargeSpriteRoot = nullptr;
    std::array<engine::UISprite*, 3> chargeSprites{};
    AttackEffectObject* rushFinishAtkEffect = nullptr;
    bool attackPressed = false;
    bool chargeOn = false;
    bool chargeAttackOn = false;  // a rush is under way
    int chargeLevel = 0;
    float lastJumpAttackTime = 0;
    bool delayedChargeAttackOn = false;
    float chargeStartTime = 0;
    bool pushEnemyOn = false;
    // The button is held by taps (AttackClick), not by a press of its own.
    bool tapHold = false;

    void Init() override;
    bool AnswersTaps() const override { return true; }
    const char* SchemeName() const override { return "charge"; }
    void AttackClick() override;
    void AttackDown() override;
    void AttackUp() override;
    void GuardClick() override;
    void JumpClick() override;
    void Jump() override;
    void AllAttackOff() override;
    void RushFinish() override;
    void CharacterSetNormalState() override;
    bool SuperArmorCheck() override;
    bool InvincibleCheck(AttackEffectObject::AttackType type) override;
    void HitReaction() override;
    void FixedUpdate() override;

    void ChargeAttack();
    void ChargeCancel();
    void KnockbackAttack_Ground();
    void KnockbackAttack_Air();
    void NormalAttackOff();
    engine::Routine DelayedChargeOn(float delay);
    engine::Routine DelayedChargeAttack();
    engine::Routine PushEnemy();
    engine::Routine RushFinishAttack();

private:
    AttackEffectObject* RushBox() const;
    // The charge level the time held gives now, at most 3.
    int LevelNow() const;
    void HideGauge();
    void SetChargeAttackOn(bool on);
    // A rush ended early: its repeated hits and its box stop, and the normal state is heard again.
    void StopRush();
    // Every end of a rush (its finish, a guard, a jump, a hit, all attacks off) gives back what the
    // rush took: the character's gravity, the stage's scroll at the rush's speed and the charge
    // flags. Nothing of it when no rush runs.
    void EndRush();
    void StopRoutine(engine::RoutineHandle& handle);
    // A press waits its 0.1 s before the charge starts.
    bool PressPending() const;
};
