#pragma once
#include "character/AttackEffectObject.h"
#include "engine/Component.h"

class CharacterObject;

// The control scheme of the equipped weapon, a child of the character. The base answers every
// operation with nothing, so a scheme overrides only the moves it has.
class WeaponObj : public engine::Component {
public:
    CharacterObject* characterObject = nullptr;
    bool ignoreNormalState = false;  // while set, the character's return to its normal state does nothing
    int currentJumpFrontAttackCount = 0;
    float dashCoefficient = 0;

    virtual void Init() {}
    virtual void AttackClick() {}
    virtual void JumpClick() {}
    virtual void GuardClick() {}
    virtual void AttackDown() {}
    virtual void AttackUp() {}
    virtual void Attack() {}
    virtual void AttackOn() {}
    virtual void AttackOn(int) {}
    virtual void AttackOff(int) {}
    virtual void JumpAtk1On() {}
    virtual void JumpAtk2On() {}
    virtual void JumpUpperAtkOn() {}
    virtual void JumpUpperAtkOff() {}
    virtual void JumpFrontAtkOn() {}
    virtual void JumpFrontAtkOff() {}
    virtual void RushFinish() {}
    virtual void CharacterSetNormalState() {}
    virtual void SetAddKnockBackBySpeed(int, int) {}
    virtual bool InvincibleCheck(AttackEffectObject::AttackType) { return false; }
    virtual bool SuperArmorCheck() { return false; }
    virtual void HitReaction() {}
};
