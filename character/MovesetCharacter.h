#pragma once
#include "character/CharacterObject.h"
#include "character/MovesetKeys.h"
#include "run/StageRoot.h"

#include <initializer_list>

// What the prototype movesets share on top of the character: keys counted once per press, the
// physics step that pulls the character back to its place and pays skill points, the jump with
// its reserve and counts, the jump buffering, the landing and blocking, the down attack, the
// return to the normal state, shots and the melee boxes by index.
class MovesetCharacter : public CharacterObject {
public:
    void Update() override { keys.Latch(); }
    // Keys, the ground check, the fall check, the pull back, automatic damage, skill points, then
    // the class's own part.
    void FixedUpdate() override;
    // The clip's end: a buffered attack is the moveset's own attack, not the weapon's.
    void NormalAttackOff() override;
    void SetNormalState() override;
    void SetIsGrounded(bool value) override;
    void SetIsBlocked(bool value) override;
    void DownAttack() override;
    // In the air, at most `jumpFrontAttackCount` times a jump once its cool-down has passed.
    void JumpFrontAttack() override;
    void RunStop() override { run = false; }
    bool CheckAttackStack() override { return attackCount < attackStack; }
    bool CheckMaxAttack() override { return attackStack <= 1 || attackStack >= maxAttack; }
    void DebugMaxAttack() override;

    // Seconds between attacks: the attack delay less the attack speed and fury raises.
    float AttackInterval() const;

protected:
    using Key = MovesetKeys::Key;
    bool Pressed(Key key) { return keys.Pressed(key); }
    virtual void OwnStep() {}
    // The three-step ground combo of the moveset's own boxes, at its attack interval's pace.
    void GroundCombo();
    // What each combo step and jump-front attack also fires.
    virtual void ComboShot() {}
    // The down attack playing `state` with the stage move `move`; false when refused.
    bool StartDownAttack(const char* state, StageRoot::MOVETYPE move, bool endUpperAttack);
    // In control mode 2: a swing each attack interval while an enemy is in melee reach, else a shot
    // each 1.65 intervals while one is in ranged reach.
    void AutomaticAttacks();
    virtual void AutoShot() {}
    // A change of the blocked flag returns an idle character to its normal state.
    virtual bool IdleAfterBlock() const { return true; }
    // Jump rules 1 to 5: answers whether the jump was made; `fromFall` tells a jump begun falling.
    bool StartJump(bool fromChargeAttack, bool* fromFall);
    // The upper attack a jump of the evading and weapon movesets becomes.
    void UpperAttackJump();
    // The jump of the evading and weapon movesets: one begun off the ground, not dashing and not
    // after an upper attack, is an upper attack.
    void JumpOrUpperAttack();
    virtual void BeforeUpperAttackJump() {}
    void EndUpperAttack();
    // The buffered-input answer to a jump tap (the evade and charge movesets jump at once in
    // control mode 2).
    void BufferedJump(bool autoMode);
    // The return to the normal state: on the ground the combo and input state cleared, the run or
    // idle pose when `poseAllowed`, the way ahead told when `tellWay`; falling, the fall pose, a
    // jump-front attack (and with `keepCharge` a charge attack) kept.
    void NormalState(bool poseAllowed, bool tellWay, bool keepCharge);
    // Shot from the character's place: reuses a spent one of `bulletList`.
    AttackEffectObject* Shoot(engine::Vector3 offset, float power, engine::Vector2 range, float speed, float scale);
    // The box at `index` placed at its position and armed with the given power and size.
    void ArmMeleeBox(int index, float power, engine::Vector2 range);
    void SetMove(StageRoot::MOVETYPE type);
    bool RunIsStopped() const;
    bool FrontFree() const;
    float VerticalSpeed() const;
    void RestoreGravity();
    // A first swing wakes a resting character; outside a boss fight with nothing ahead the stage
    // scrolls on at once.
    void LeaveRest();
    // The run hears whether the way ahead is free: it runs on, or stops.
    void TellWayAhead(bool free);
    template <typename T>
    static bool OneOf(T value, std::initializer_list<T> set) {
        for (T v : set) {
            if (v == value) return true;
        }
        return false;
    }
    // The second jump-attack box is the one a landing switches off (the charge moveset's).
    bool landingClearsSecondJumpBox = false;

private:
    MovesetKeys keys;
    float lastAutoAttack = 0;
    float lastAutoShot = 0;
};
