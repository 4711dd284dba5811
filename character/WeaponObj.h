#pragma once
#include "buffs/BuffData.h"
#include "character/AttackEffectObject.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <initializer_list>
#include <string>
#include <vector>

class AddRangeAtkObj;
class CharacterObject;
class StageRoot;

// The control scheme of the equipped weapon, a child of the character: it turns the buttons into
// attacks, owns the character's attack hit boxes and bullets and keeps the combo state. The base
// answers the buttons with nothing, so a scheme overrides only the moves it has.
class WeaponObj : public engine::Component {
public:
    std::string animatorOverrideController;  // the scheme's clips, installed on the character's animator
    CharacterObject* characterObject = nullptr;
    std::vector<AttackEffectObject*> bulletList;
    std::vector<AttackEffectObject*> atkEffectList;  // ground combo boxes, index 0 = first step
    AttackEffectObject* jumpAtk1Effect = nullptr;
    AttackEffectObject* jumpAtk2Effect = nullptr;
    AttackEffectObject* jumpUpperAtkEffect = nullptr;
    AttackEffectObject* jumpFrontAtkEffect = nullptr;
    AttackEffectObject* crashAtkEffect = nullptr;
    std::string bulletPrefab;
    std::vector<AddRangeAtkObj*> addRangeAtkList;  // idle sword bullets, oldest returned first
    float meleeAttackCoefficient = 1;
    float meleeAttack1Coefficient = 1;
    float meleeAttack2Coefficient = 1;
    float meleeAttack3Coefficient = 1;
    float rangedAttackCoefficient = 1;
    float jumpAttackCoefficient = 1;
    float upperAttackCoefficient = 0.4f;
    float dashCoefficient = 1;
    int attackCount = 1;
    int maxAttack = 3;
    int lastAttackType = 0;  // 0 none, 1 ground, 2 rising or jump, 3 downward
    int attackCount2 = 0;    // ground attacks counted for the thrown-sword buffs
    float JumpFrontAttackCooltime = 0;
    float JumpFrontAttackLastTime = 0;
    int jumpFrontAttackCount = 0;
    int currentJumpFrontAttackCount = 0;
    float guardCooltime = 0;
    float lastGuardTime = 0;
    std::vector<engine::Vector3> attackEffectPos;
    bool ignoreNormalState = false;  // while set, the character's return to its normal state does nothing
    bool checkJumpTiming = false;    // while set, a boss hears of every jump

    virtual void Init();
    // The scheme's name in the run's reports.
    virtual const char* SchemeName() const { return "none"; }
    // Whether the scheme answers the attack and jump taps a moveset hands it; the base (the
    // no-weapon scheme) answers none.
    virtual bool AnswersTaps() const { return false; }
    virtual void AttackClick() {}
    virtual void AttackDown() {}
    virtual void AttackUp() {}
    virtual void GuardClick() {}
    virtual void JumpClick() {}
    virtual void Attack() {}
    virtual void BulletOn() {}
    virtual void HitBullet(engine::GameObject* enemy) { (void)enemy; }
    virtual void ReturnBullet(AddRangeAtkObj* bullet) { (void)bullet; }
    virtual void RangedAttack(int multi) { (void)multi; }
    virtual int CheckBulletEffect() { return -1; }
    virtual void Jump();
    virtual void AttackOn();
    virtual void AttackOn(int index);
    virtual void AttackOff(int index);
    virtual void JumpAtk1On();
    virtual void JumpAtk1Off();
    virtual void JumpAtk2On();
    virtual void JumpAtk2Off();
    virtual void JumpUpperAtkOn();
    virtual void JumpUpperAtkOff();
    virtual void JumpFrontAtkOn();
    virtual void JumpFrontAtkOff();
    virtual void AllAttackOff();
    virtual void RushFinish() {}
    virtual void CharacterSetNormalState() {}
    virtual bool SuperArmorCheck() { return false; }
    virtual bool InvincibleCheck(AttackEffectObject::AttackType) { return false; }
    virtual void HitReaction() {}
    // The boxes' extra knock-back grows with the maps cleared (at most 40) against the scroll speed.
    virtual void SetAddKnockBackBySpeed(int clearedMaps, int stageMaps);

    float GetDashCoefficient() const { return dashCoefficient; }

protected:
    // A buff effect as the character's fire table numbers it.
    static int E(BuffData::EFFECT effect) { return static_cast<int>(effect); }
    StageRoot* Stage() const;
    void SetMoveMode(int moveType) const;
    // Places, switches on, arms and starts a box facing forward.
    static void ArmBox(AttackEffectObject* box, engine::Vector3 localPosition, float power, engine::Vector2 range,
                       float time, bool activateFirst = true);
    static bool Active(const AttackEffectObject* box);
    static void Deactivate(AttackEffectObject* box);
    float CriticalFactor(bool& critical) const;
    engine::Vector3 AttackEffectPos(int index) const;
    // The character's action ends: no pre-input, no cancel window, no current action.
    void CharacterActionStop() const;
    void RestoreGravity() const;
    void ArmDownwardJumpAttack(AttackEffectObject* box);
    bool CharacterRising() const;
    float Now() const;
    bool FrontEmpty() const;
    // A first swing wakes a resting character; with the way clear the stage scrolls on at once.
    void LeaveRest(bool frontEmpty) const;
    bool RunStopped() const;
    void Sound(int index) const;
    // Tells the run a ground combo step started.
    void ReportComboStep(int step) const;
    // With the agility buff a jump makes the character invincible for the buff's power / 100 s.
    void AgilityInvincibility() const;
    template <typename Action>
    static bool OneOf(Action action, std::initializer_list<Action> actions) {
        for (Action a : actions) {
            if (a == action) return true;
        }
        return false;
    }
};
