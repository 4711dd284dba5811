/*
 * Turns the length of a button hold into a charge level from 0 to 3 and the release into an
 * attack. A press starts the charge after a short delay, FixedUpdate() fills the gauge, and
 * AttackUp() leads to ChargeAttack(): level 0 gives a plain swing, a higher level a rush. During a
 * rush PushEnemy() strikes again and again until RushFinish() ends it with one blow scaled by
 * chargeLevel, which therefore has to outlive the charge itself. A rush takes away gravity and
 * blocks the normal state, so jump, guard, hit and attack-off all leave it through EndRush(). The
 * coroutine handles and some flags live on the character and are shared with it.
 */
#include "character/WeaponSword3Obj.h"

#include "buffs/BuffData.h"
#include "character/CharacterObject.h"
#include "character/FrontSensor.h"
#include "character/PlayerShortAtk.h"
#include "character/SchemeStageSpeeds.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UISprite.h"
#include "run/StageRoot.h"

#include <algorithm>

using Action = CharacterObject::NOWACTION;
using Effect = BuffData::EFFECT;
using MoveType = StageRoot::MOVETYPE;

namespace {

constexpr int kRushBox = 3;
constexpr float kPressDelay = 0.1f;
constexpr float kReleaseDelay = 0.1f;
constexpr float kGaugeDelay = 0.2f;
constexpr float kLongestHold = 5;
constexpr float kRushHitSeconds = 0.03f;
constexpr float kRushGapSeconds = 0.06f;
constexpr float kFinishSeconds = 0.1f;
constexpr float kBossPushX = 1.8f;
constexpr float kDownStrikeClearance = 1.7f;

}  // namespace

// The rush box is the fourth entry of the combo boxes; a weapon with a shorter list gets null, and
// PushEnemy() then ends without striking.
AttackEffectObject* WeaponSword3Obj::RushBox() const {
    return static_cast<int>(atkEffectList.size()) > kRushBox ? atkEffectList[kRushBox] : nullptr;
}

// Takes the handle by reference and empties it, so the character's own field no longer names a
// stopped coroutine.
void WeaponSword3Obj::StopRoutine(engine::RoutineHandle& handle) {
    if (!handle.IsNone()) StopCoroutine(handle);
    handle = {};
}

void WeaponSword3Obj::Init() {
    WeaponObj::Init();
    if (auto* finish = dynamic_cast<PlayerShortAtk*>(rushFinishAtkEffect)) finish->characterObject = characterObject;
    chargeOn = false;
    chargeLevel = 0;
    lastJumpAttackTime = 0;
    delayedChargeAttackOn = false;
    attackPressed = false;
    pushEnemyOn = false;
    tapHold = false;
    HideGauge();
    if (StageRoot* stage = Stage()) schemespeeds::Charging(*stage);
}

// The fills go back to 0 as well, or the next charge would show the old gauge when the root is
// switched on.
void WeaponSword3Obj::HideGauge() {
    if (chargeSpriteRoot) chargeSpriteRoot->SetActive(false);
    for (engine::UISprite* part : chargeSprites) {
        if (part) part->SetFillAmount(0);
    }
}

int WeaponSword3Obj::LevelNow() const {
    const float d = characterObject->attackDelay;
    if (d <= 0) return 3;
    return std::min(3, static_cast<int>((Now() - chargeStartTime) / d));
}

// The weapon and the character each keep this flag; setting it here keeps the two equal.
void WeaponSword3Obj::SetChargeAttackOn(bool on) {
    chargeAttackOn = on;
    characterObject->chargeAttackOn = on;
}

// True between a press and the start of its charge, when chargeOn is still false although the
// button is held.
bool WeaponSword3Obj::PressPending() const { return engine::RoutineRunning(characterObject->delayedChargeOnCoroutine); }

// The taps come, from the automatic attack (or the attack button with it off), only while an
// enemy is in reach: the first holds the button down, and a later one lets it go once the charge
// is full. A charge a guard cancelled is let go at the next tap (a plain swing); the taps wait out
// a rush and a pending release.
void WeaponSword3Obj::AttackClick() {
    if (chargeAttackOn || delayedChargeAttackOn || characterObject->nowAction == Action::CHARGEATTACK) return;
    if (!attackPressed) {
        AttackDown();
        // Marks the hold as begun by a tap. A hold of the real button lacks the mark, so later
        // taps and the reach test in FixedUpdate() leave it alone.
        tapHold = true;
        return;
    }
    if (!tapHold || PressPending()) return;
    if (!chargeOn || LevelNow() >= 3) AttackUp();
}

// A press let go within 0.1 s never becomes a charge: AttackUp() stops the waiting coroutine and
// swings plainly.
void WeaponSword3Obj::AttackDown() {
    if (attackPressed) return;
    attackPressed = true;
    ignoreNormalState = false;
    StopRoutine(characterObject->delayedChargeOnCoroutine);
    characterObject->delayedChargeOnCoroutine = StartCoroutine(DelayedChargeOn(kPressDelay));
}

engine::Routine WeaponSword3Obj::DelayedChargeOn(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The clock starts after the delay, so the levels count from here and not from the press.
    chargeStartTime = Now();
    chargeOn = true;
    chargeLevel = 0;
}

void WeaponSword3Obj::FixedUpdate() {
    // A hold of the taps ends once no enemy is left in reach: no further tap would come to end it.
    if (tapHold && attackPressed && !characterObject->meleeAtkOn && !PressPending()) AttackUp();
    if (!chargeOn) return;
    const float elapsed = Now() - chargeStartTime;
    // The gauge and the stage's charge mode wait another 0.2 s, so a short hold shows neither.
    if (chargeSpriteRoot && !chargeSpriteRoot->activeSelf() && elapsed > kGaugeDelay) {
        chargeSpriteRoot->SetActive(true);
        SetMoveMode(static_cast<int>(MoveType::ATTACKCHARGE));
    }
    const int level = LevelNow();
    if (level < 3) {
        chargeLevel = level;
        const float d = characterObject->attackDelay;
        // Each of the levels 0 to 2 fills its own sprite with the fraction of its step: at 0.6 s
        // with a delay of 0.4 s, level 1 shows 1.5 - 1 = 0.5.
        if (chargeSprites[static_cast<size_t>(level)] && d > 0)
            chargeSprites[static_cast<size_t>(level)]->SetFillAmount(elapsed / d - static_cast<float>(level));
        return;
    }
    chargeLevel = 3;
    // A full charge is let go by itself after 5 s more, with a delay of 0.4 s at 6.2 s. In the
    // short wait after a release chargeOn is still set, but attackPressed is not, so this call
    // then does nothing.
    if (elapsed - 3 * characterObject->attackDelay > kLongestHold) AttackUp();
}

void WeaponSword3Obj::AttackUp() {
    if (!attackPressed) return;
    attackPressed = false;
    tapHold = false;
    // A release is already on its way and will use the charge; a second one must not fire beside
    // it.
    if (delayedChargeAttackOn) return;
    StopRoutine(characterObject->delayedChargeOnCoroutine);
    StopRoutine(characterObject->delayedChargeAttackCoroutine);
    if (chargeOn) {
        characterObject->delayedChargeAttackCoroutine = StartCoroutine(DelayedChargeAttack());
        return;
    }
    // Without a charge the level is 0, and the swing starts at once, without the release delay.
    chargeStartTime = Now();
    ChargeAttack();
    ChargeCancel();
}

engine::Routine WeaponSword3Obj::DelayedChargeAttack() {
    delayedChargeAttackOn = true;
    co_await engine::WaitForSeconds(kReleaseDelay);
    // The level is read only now, so the release delay counts too: let go at 0.35 s with a delay
    // of 0.4 s, the charge has reached 0.45 s and level 1. ChargeCancel() must come second, since
    // ChargeAttack() reads chargeOn.
    ChargeAttack();
    ChargeCancel();
}

// chargeLevel is left as it is, because the finishing blow reads it long after the charge has
// ended.
void WeaponSword3Obj::ChargeCancel() {
    chargeOn = false;
    delayedChargeAttackOn = false;
    HideGauge();
}

void WeaponSword3Obj::ChargeAttack() {
    CharacterObject& c = *characterObject;
    const int level = chargeOn ? LevelNow() : 0;
    // A release refused here still loses its charge, since the callers cancel it afterwards.
    if (c.opening || c.dashOn || RunStopped()) return;
    // A tap during a rush is refused too: its plain swing would take the rush clip over, whose end
    // is what finishes the rush. A refused tap leaves the level the finishing blow reads.
    if (level == 0 && OneOf(c.nowAction, {Action::ATTACK, Action::JUMPDASH, Action::CHARGEATTACK})) return;
    chargeLevel = level;
    // The character hangs at its height for the whole rush; EndRush() gives the gravity back. The
    // old PushEnemy() is stopped first, or two loops would switch the same box on and off.
    if (chargeLevel > 0) {
        SetChargeAttackOn(true);
        if (c.m_rigidbody) {
            c.m_rigidbody->SetVelocity({0, 0});
            c.m_rigidbody->SetGravityScale(0);
        }
        pushEnemyOn = true;
        ignoreNormalState = true;
        StopRoutine(c.pushEnemyCoroutine);
        c.pushEnemyCoroutine = StartCoroutine(PushEnemy());
    }
    // Plain swings in the air are spaced by the attack delay plus 0.25 s, so by 0.65 s for a delay
    // of 0.4 s. Ground swings and rushes do not wait for this.
    if (chargeLevel == 0 && !c.isGrounded && Now() - lastJumpAttackTime < c.attackDelay + 0.25f) return;
    ReportComboStep(chargeLevel);

    c.attackOn = true;
    c.isAttack = true;
    if (c.isGrounded) lastAttackType = 1;
    if (c.stopBoss && c.transform().localPosition().x < kBossPushX && c.m_rigidbody) c.m_rigidbody->AddForce({350, 0});
    // Indexed by level. A rush uses ATTACK1 to ATTACK3, the modes EndRush() looks for when it sets
    // the stage back to running.
    const MoveType byLevel[] = {MoveType::ATTACK, MoveType::ATTACK1, MoveType::ATTACK2, MoveType::ATTACK3};
    SetMoveMode(static_cast<int>(byLevel[chargeLevel]));
    if (attackCount == 1) LeaveRest(FrontEmpty());
    // The name matches the clip played below, for the rush, the ground swing and the air swing.
    const char* multi1 = chargeLevel > 0 ? "Rush" : c.isGrounded ? "Attack" : "JumpFrontAttack";
    c.ActiveBuff(E(Effect::MULTI1), std::string(multi1));
    c.ActiveBuff(E(c.isGrounded ? Effect::MULTI2 : Effect::MULTI3));
    if (chargeLevel >= 1) {
        c.nowAction = Action::CHARGEATTACK;
        if (c.m_Anim) c.m_Anim->Play("Rush");
    } else if (c.isGrounded) {
        c.nowAction = Action::ATTACK;
        if (c.m_Anim) c.m_Anim->Play("Attack");
    } else {
        lastJumpAttackTime = Now();
        c.ActiveBuff(E(Effect::JUMPATTACKSUB));
        c.nowAction = Action::JUMPDASH;
        if (c.m_Anim) c.m_Anim->Play("JumpFrontAttack");
    }
    if (chargeLevel == 3) {
        c.ActiveBuff(E(Effect::THROWSWORDF));
        c.ActiveBuff(E(Effect::THROWSWORDI));
        c.ActiveBuff(E(Effect::THROWSWORDL));
    }
    attackCount = attackCount + 1 > maxAttack ? 1 : attackCount + 1;
}

engine::Routine WeaponSword3Obj::PushEnemy() {
    AttackEffectObject* box = RushBox();
    if (!box) co_return;
    box->transform().SetLocalPosition({0.7f, 1, 0});
    Deactivate(box);
    // Each round is 0.03 s on and 0.06 s off, about eleven strikes a second at best. Attack and
    // critical are worked out anew for each: a final attack of 100 gives 16, or 24 on a critical.
    while (pushEnemyOn) {
        box->gameObject()->SetActive(true);
        const float critical = characterObject->CheckCritical() ? 1.5f : 1.0f;
        box->Init({1, 0, 0}, static_cast<float>(characterObject->GetFinalAtk()) * 0.16f * critical, {2, 2},
                  0.5f * characterObject->atkSpeed, 0);
        box->ActiveEffect();
        co_await engine::WaitForSeconds(kRushHitSeconds);
        Deactivate(box);
        co_await engine::WaitForSeconds(kRushGapSeconds);
    }
}

void WeaponSword3Obj::StopRush() {
    pushEnemyOn = false;
    ignoreNormalState = false;
    StopRoutine(characterObject->pushEnemyCoroutine);
    // A stopped PushEnemy() never reaches its own Deactivate(), so the box has to be switched off
    // here.
    Deactivate(RushBox());
}

void WeaponSword3Obj::EndRush() {
    // Read before StopRush(), which clears pushEnemyOn. Outside a rush the method stops here and
    // leaves the gravity and move mode of other moves, such as the down strike, alone.
    const bool rushing = pushEnemyOn || chargeAttackOn || characterObject->nowAction == Action::CHARGEATTACK;
    StopRush();
    if (!rushing) return;
    RestoreGravity();
    SetChargeAttackOn(false);
    const StageRoot* stage = Stage();
    const MoveType mode = stage != nullptr ? stage->GetMoveType() : MoveType::RUN;
    // Only a mode the rush itself uses is replaced; one that another move has set in the meantime
    // stays.
    if (mode == MoveType::ATTACK1 || mode == MoveType::ATTACK2 || mode == MoveType::ATTACK3) SetMoveMode(static_cast<int>(MoveType::RUN));
}

void WeaponSword3Obj::RushFinish() {
    // EndRush() has to come before NormalAttackOff(): it clears ignoreNormalState, and while that
    // is set the return to the normal state does nothing.
    EndRush();
    StartCoroutine(RushFinishAttack());
    NormalAttackOff();
    characterObject->nowAction = Action::NONE;
}

// Nothing keeps this coroutine's handle, so a later StopRush() does not cut the blow off. One
// physics step passes between switching off the rush box and striking.
engine::Routine WeaponSword3Obj::RushFinishAttack() {
    Deactivate(RushBox());
    co_await engine::WaitForFixedUpdate();
    AttackEffectObject* box = rushFinishAtkEffect;
    if (!box) co_return;
    const int n = characterObject->ActiveSwordAura(0);
    const auto level = static_cast<float>(chargeLevel);
    box->transform().SetLocalPosition(AttackEffectPos(0));
    box->gameObject()->SetActive(true);
    // Level 3 knocks back by 14.5 on the ground and 9 in the air and hits for twice the final
    // attack; level 1 gives 11.5, 7 and once the attack. Each unit of n widens the box by 0.5.
    box->knockback = {1.5f * level + 10, 0};
    box->airKnockback = {level + 6, 0};
    const float critical = characterObject->CheckCritical() ? 1.5f : 1.0f;
    box->Init({1, 0, 0}, (0.5f * level + 0.5f) * static_cast<float>(characterObject->GetFinalAtk()) * critical,
              {0.5f * static_cast<float>(n) + 2.4f, 2}, 0.5f * characterObject->atkSpeed, 0);
    box->ActiveEffect();
    co_await engine::WaitForSeconds(kFinishSeconds);
    Deactivate(box);
}

void WeaponSword3Obj::NormalAttackOff() {
    CharacterObject& c = *characterObject;
    if (c.frontSensor) c.frontSensor->SensorOn();
    c.actionOn = false;
    c.preInputOn = false;
    c.cancelInputOn = false;
    SetChargeAttackOn(false);
    c.nowAction = Action::NONE;
    c.preInput = CharacterObject::INPUT::NONE;
    c.SetNormalState();
}

// Whatever switches all attacks off (a dash, the dash item, the wind field, a skill) ends a rush
// too, or its repeated hits would go on arming the rush box.
void WeaponSword3Obj::AllAttackOff() {
    EndRush();
    WeaponObj::AllAttackOff();
}

void WeaponSword3Obj::GuardClick() {
    CharacterObject& c = *characterObject;
    if (c.nowAction == Action::CHARGEATTACK) {
        EndRush();
        // A stopped DelayedChargeAttack() cannot run its own ChargeCancel(), so the call follows
        // here; otherwise delayedChargeAttackOn would stay set and AttackUp() would ignore every
        // later release.
        StopRoutine(c.delayedChargeAttackCoroutine);
        ChargeCancel();
    } else if (chargeOn) {
        ChargeCancel();
    }
    // The air strike takes the gravity again on purpose.
    if (c.isGrounded) KnockbackAttack_Ground();
    else KnockbackAttack_Air();
}

void WeaponSword3Obj::KnockbackAttack_Ground() {
    characterObject->nowAction = Action::ATTACK;
    if (characterObject->m_Anim) characterObject->m_Anim->Play("Attack2");
}

void WeaponSword3Obj::KnockbackAttack_Air() {
    CharacterObject& c = *characterObject;
    // Too close to the ground there is no room for the strike, and jumpAttackCount allows only one
    // until it is reset.
    if (c.opening || c.dashOn || RunStopped() || c.CheckNearGround(kDownStrikeClearance) || c.nowAction == Action::DOWN) return;
    if (c.jumpAttackCount != 0) return;
    c.nowAction = Action::DOWN;
    if (c.m_rigidbody) {
        c.m_rigidbody->SetVelocity({0, 0});
        c.m_rigidbody->SetGravityScale(0);
    }
    if (c.m_Anim) c.m_Anim->Play("JumpAttack2");
    // Ends the jumping for this airtime: Jump() refuses while jumpAttackCount is above 0.
    c.jumpAttackCount = 1;
    lastAttackType = 3;
    c.currentJumpCount = c.JumpCount;
    SetMoveMode(static_cast<int>(MoveType::DOWNATTACK2));
}

void WeaponSword3Obj::JumpClick() {
    CharacterObject& c = *characterObject;
    if (!c.control || c.opening) return;
    c.isGuard = false;
    if (c.preInputOn) {
        if (c.nowAction == Action::ATTACK) Jump();
        else if (OneOf(c.nowAction, {Action::UPPER, Action::JUMPDASH})) c.preInput = CharacterObject::INPUT::JUMP;
        return;
    }
    if (!c.actionOn || c.cancelInputOn) {
        if (OneOf(c.nowAction, {Action::NONE, Action::FALL, Action::ATTACK, Action::UPPER, Action::JUMPDASH})) Jump();
        return;
    }
    // A rush or a swing outside its cancel window can still be left by a jump. The rush must end
    // first, because the jump needs its gravity back.
    if (OneOf(c.nowAction, {Action::CHARGEATTACK, Action::ATTACK})) {
        EndRush();
        StopRoutine(c.delayedChargeAttackCoroutine);
        ChargeCancel();
        SetChargeAttackOn(false);
        Jump();
    }
}

void WeaponSword3Obj::Jump() {
    CharacterObject& c = *characterObject;
    const float vy = c.m_rigidbody ? c.m_rigidbody->velocity().y : 0;
    // Vertical speed 0 in the air counts as falling here, which covers the moment after a rush has
    // held the character still.
    const bool free = c.isGrounded || (vy > 0 && !c.CheckNearGround(1)) || (vy <= 0 && !c.CheckNearGround(0.5f));
    if (!OneOf(c.nowAction, {Action::NONE, Action::FALL, Action::ATTACK, Action::UPPER, Action::CHARGEATTACK}) || !free) {
        if (vy < 0 && c.CheckNearGround(0.5f)) c.reserveJump = true;
        return;
    }
    if ((c.currentJumpCount > 1 && c.jumpFrontAttackOn) || c.jumpAttackCount > 0 ||
        c.currentJumpCount >= c.JumpCount + c.buffJumpCount)
        return;
    WeaponObj::Jump();
    // Kept before isGrounded is cleared, since only the first jump from the ground sets off the
    // UPPERSUB buff.
    const bool fromGround = c.isGrounded;
    if (!c.isGrounded && c.currentJumpCount == 0 && vy < 0) c.currentJumpCount = 1;
    c.isGuard = false;
    const int j = c.currentJumpCount;
    c.currentJumpCount = j + 1;
    AgilityInvincibility();
    if (fromGround && j == 0) c.ActiveBuff(E(Effect::UPPERSUB));

    SetMoveMode(static_cast<int>(MoveType::RUN));
    if (c.m_rigidbody) {
        c.m_rigidbody->SetVelocity({0, 0});
        c.m_rigidbody->AddForce({0, c.jumpForce * (j > 0 ? 0.75f : 1.0f)}, engine::Rigidbody2D::ForceMode::Impulse);
    }
    c.isGrounded = false;
    attackCount = 1;
    JumpUpperAtkOff();
    if (!c.dashOn && c.m_Anim) c.m_Anim->Play("Jump");
}

// The flags are needed beside the level, because chargeLevel keeps its value after a rush and
// would otherwise go on protecting the character.
bool WeaponSword3Obj::SuperArmorCheck() { return (chargeOn || chargeAttackOn) && chargeLevel >= 2; }

bool WeaponSword3Obj::InvincibleCheck(AttackEffectObject::AttackType type) {
    return SuperArmorCheck() && type == AttackEffectObject::AttackType::RANGED;
}

void WeaponSword3Obj::HitReaction() {
    if (chargeOn || chargeAttackOn) {
        // As in RushFinish(), the rush ends first so that the return to the normal state is not
        // ignored.
        EndRush();
        NormalAttackOff();
        characterObject->nowAction = Action::NONE;
    }
    HideGauge();
}

void WeaponSword3Obj::CharacterSetNormalState() {
    // Only the flag is cleared, on both sides; the rush loop and the gravity are left to
    // EndRush().
    if (chargeAttackOn) SetChargeAttackOn(false);
}
