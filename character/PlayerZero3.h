#pragma once
#include "character/MovesetCharacter.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine
class RushFrontSensor;

// The charging moveset: Z held charges (the gauge shows after 0.2 s, a level every attack delay
// up to 3) and its release swings, or with a level rushes forward pushing and hitting what is in
// front and closes with a finishing blow; a full charge goes off by itself 5 s after level 3. X
// guards: a knock-back swing on the ground, a second down attack in the air.
class PlayerZero3 : public MovesetCharacter {
public:
    float chargeStartTime = 0;
    float lastJumpAttackTime = 0;
    RushFrontSensor* rushFrontSensor = nullptr;
    engine::GameObject* chargeSpriteRoot = nullptr;
    std::array<engine::UISprite*, 3> chargeSprites{};
    std::vector<engine::Handle<engine::GameObject>> hitEnemyList;
    AttackEffectObject* rushFinishAtkEffect = nullptr;
    bool delayedChargeAttackOn = false;

    void Init() override;
    void InputJump() override;
    void PressAttack() override;
    void ReleaseAttack() override;
    void NormalAttackOff() override;
    void SetNormalState() override;
    void CheckInput() override;
    void Attack() override {}
    void Guard() override;
    void Jump() override;
    void RushFinish() override;
    void HitCancel() override;
    void LandingEvent() override {}
    void AttackOn(int index) override;
    void JumpAttack2On() override;

    void ChargeAttack();
    void ChargeCancel();
    // A jump or a guard during the charge attack ends it: the push, the rush box and sensor, a
    // pending release and the charge.
    void CancelChargeAttack();
    engine::Routine PushEnemy();
    void RushFinishAttack();

protected:
    void OwnStep() override;

private:
    engine::Routine DelayedChargeOn();
    engine::Routine DelayedChargeAttack();
    engine::Routine HideRushFinish();
    // The charge level the time held gives, at most 3.
    int HeldLevel() const;
    void RushSensorOn(bool on);
    void ClearGauge();
};
