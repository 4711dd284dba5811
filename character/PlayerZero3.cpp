/*
 * Turns the time the attack key is held into a level from 0 to 3, and that level into a plain
 * swing or a forward rush. A press starts a short delay, after which the charge clock runs and
 * OwnStep fills the gauge; the release, or a charge held too long, leads to ChargeAttack. That
 * starts PushEnemy, a loop without an end of its own, which RushFinish, CancelChargeAttack or the
 * next ChargeAttack stops. chargeLevel outlives the charge, because the push and the finishing
 * blow still read it, while chargeOn and the coroutine handles tell which stage is active.
 */
#include "character/PlayerZero3.h"

#include "buffs/BuffData.h"
#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "character/RushFrontSensor.h"
#include "character/SchemeStageSpeeds.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UISprite.h"
#include "run/GameManager.h"

#include <algorithm>
#include <string>

using MoveType = StageRoot::MOVETYPE;
using Effect = BuffData::EFFECT;

namespace {

// A key let go within this time never sets chargeOn, so its release becomes a plain swing.
constexpr float kPressDelay = 0.1f;
constexpr float kGaugeDelay = 0.2f;
constexpr float kReleaseDelay = 0.1f;
constexpr int kFullLevel = 3;
// Seconds counted from reaching the full level, not from the press.
constexpr float kFullChargeHold = 5;
constexpr float kPushGap = 0.2f;
constexpr float kRushHoldAhead = 1;
constexpr size_t kRushBox = 3;
// Local x from which a swing in a boss fight no longer adds its forward force.
constexpr float kBossPushX = 1.8f;
constexpr float kAirAttackGap = 0.25f;
constexpr float kFinishBlowSeconds = 0.1f;

}  // namespace

void PlayerZero3::Init() {
    CharacterObject::Init();
    landingClearsSecondJumpBox = true;
    chargeOn = false;
    chargeLevel = 0;
    lastJumpAttackTime = 0;
    delayedChargeAttackOn = false;
    if (StageRoot* stage = Stage()) schemespeeds::Charging(*stage);
    ClearGauge();
}

void PlayerZero3::CheckInput() {
    // The press is handled before the release. If both arrive in one step, the release stops the
    // delay just started and swings at once; the other way round, a charge would start with its
    // release already used up.
    if (Pressed(Key::Z)) PressAttack();
    if (Pressed(Key::ZUp)) ReleaseAttack();
    if (Pressed(Key::X)) Guard();
    if (Pressed(Key::C)) InputJump();
    if (Pressed(Key::V) && GameManager::instance) GameManager::instance->Skill();
}

// ---------------------------------------------------------------------------------------------
// Charge

void PlayerZero3::PressAttack() {
    // A second press replaces the waiting one, so a single delay is pending and the clock starts
    // from the latest press.
    if (!delayedChargeOnCoroutine.IsNone()) StopCoroutine(delayedChargeOnCoroutine);
    delayedChargeOnCoroutine = StartCoroutine(DelayedChargeOn());
}

engine::Routine PlayerZero3::DelayedChargeOn() {
    co_await engine::WaitForSeconds(kPressDelay);
    // The empty handle tells ReleaseAttack and HitCancel that no press is waiting any more.
    delayedChargeOnCoroutine = {};
    chargeStartTime = Now();
    chargeOn = true;
    chargeLevel = 0;
}

// Whole attack delays since the charge began, capped at 3. With a delay of 0.5 s, 1.2 s gives
// level 2 and 2 s gives 3 instead of 4. A delay of zero or less counts as full and avoids the
// division.
int PlayerZero3::HeldLevel() const {
    const float step = character.atkDelay;
    if (step <= 0) return kFullLevel;
    return std::min(kFullLevel, static_cast<int>((Now() - chargeStartTime) / step));
}

void PlayerZero3::OwnStep() {
    if (!chargeOn) return;
    const float held = Now() - chargeStartTime;
    // Testing activeSelf makes the move change happen once per charge. ClearGauge hides the root
    // again, which readies it for the next one.
    if (held >= kGaugeDelay && chargeSpriteRoot && !chargeSpriteRoot->activeSelf()) {
        chargeSpriteRoot->SetActive(true);
        SetMove(MoveType::ATTACKCHARGE);
    }
    const float step = character.atkDelay;
    const int level = step > 0 ? static_cast<int>(held / step) : kFullLevel;
    // The full level returns before the gauge is touched, so the index below stays within the
    // three sprites.
    if (level >= kFullLevel) {
        chargeLevel = kFullLevel;
        // With a delay of 0.5 s the full level comes at 1.5 s and the charge goes off after 6.5 s.
        // This test stays true on the following steps too, but ReleaseAttack ignores repeats while
        // a release is pending.
        if (held - kFullLevel * step > kFullChargeHold) ReleaseAttack();
        return;
    }
    chargeLevel = level;
    // The fraction of the current level fills its own sprite: 0.7 s at a delay of 0.5 s is level
    // 1, with sprite 1 filled to 0.4.
    if (engine::UISprite* fill = chargeSprites[static_cast<size_t>(level)]) fill->SetFillAmount(held / step - static_cast<float>(level));
}

// Ends a press in one of two ways: a running charge swings after a short delay, a press still
// waiting swings at once. delayedChargeAttackOn blocks further releases until ChargeCancel clears
// it, so whatever stops the pending coroutine must also call ChargeCancel.
void PlayerZero3::ReleaseAttack() {
    if (delayedChargeAttackOn) return;
    if (!delayedChargeOnCoroutine.IsNone()) StopCoroutine(delayedChargeOnCoroutine);
    delayedChargeOnCoroutine = {};
    if (!delayedChargeAttackCoroutine.IsNone()) StopCoroutine(delayedChargeAttackCoroutine);
    delayedChargeAttackCoroutine = {};
    if (chargeOn) {
        delayedChargeAttackOn = true;
        delayedChargeAttackCoroutine = StartCoroutine(DelayedChargeAttack());
        return;
    }
    // Let go before the charge began: a plain swing at once.
    chargeStartTime = Now();
    // ChargeAttack finds chargeOn false here and takes level 0.
    ChargeAttack();
    ChargeCancel();
}

engine::Routine PlayerZero3::DelayedChargeAttack() {
    co_await engine::WaitForSeconds(kReleaseDelay);
    delayedChargeAttackCoroutine = {};
    // The attack comes before the cancel because it reads the level from the running charge;
    // cleared first, every release would be level 0. The release delay counts as held time: 0.95 s
    // at release becomes 1.05 s, which is level 2 at an attack delay of 0.5 s.
    ChargeAttack();
    ChargeCancel();
}

void PlayerZero3::ClearGauge() {
    if (chargeSpriteRoot) chargeSpriteRoot->SetActive(false);
    for (engine::UISprite* fill : chargeSprites) {
        if (fill) fill->SetFillAmount(0);
    }
}

// Ends the charge state and the gauge but stops no coroutine, which is left to the callers.
// chargeLevel is kept for a rush already under way.
void PlayerZero3::ChargeCancel() {
    chargeOn = false;
    delayedChargeAttackOn = false;
    ClearGauge();
}

// The two front sensors take turns: the rush sensor collects enemies to push while the ordinary
// one is off.
void PlayerZero3::RushSensorOn(bool on) {
    if (rushFrontSensor) rushFrontSensor->gameObject()->SetActive(on);
    if (frontSensor) frontSensor->gameObject()->SetActive(!on);
}

// ---------------------------------------------------------------------------------------------
// The charge attack and the rush

void PlayerZero3::ChargeAttack() {
    // Fixed before the refusals below, since they treat a plain swing and a charged one
    // differently.
    chargeLevel = chargeOn ? HeldLevel() : 0;
    if (opening || dashOn || RunIsStopped()) return;
    // A plain swing cannot interrupt another swing or an air attack; a charged one can.
    if (chargeLevel == 0 && OneOf(nowAction, {NOWACTION::ATTACK, NOWACTION::JUMPDASH})) return;
    // Plain air swings must lie at least attackDelay plus 0.25 s apart: with an attackDelay of
    // 0.3, a second one is refused until 0.55 s after the first.
    if (chargeLevel == 0 && !isGrounded && Now() - attackDelay < lastJumpAttackTime + kAirAttackGap) return;
    if (chargeLevel > 0) {
        RushSensorOn(true);
        chargeAttackOn = true;
        // Speed and gravity are taken away so that a rush begun in the air stays level. RushFinish
        // restores the gravity.
        if (m_rigidbody) {
            m_rigidbody->SetVelocity({0, 0});
            m_rigidbody->SetGravityScale(0);
        }
        // A blocked front would hold the rush in place, so the block is lifted and the run is told
        // that the way is free.
        if (isBlocked) {
            isBlocked = false;
            if (runHooks) runHooks->CharacterFrontEmpty(true);
        }
    }
    // Read once, so that the move, the buff name and the animation all follow the same state.
    const bool grounded = isGrounded;
    if (!pushEnemyCoroutine.IsNone()) StopCoroutine(pushEnemyCoroutine);
    pushEnemyCoroutine = StartCoroutine(PushEnemy());
    attackOn = isAttack = true;
    const size_t level = static_cast<size_t>(chargeLevel);
    if (level >= atkEffectList.size() || !atkEffectList[level]) return;
    if (grounded) lastAttackType = 1;
    if (FrontFree()) {
        // Indexed by charge level. Only level 0 differs between ground and air; levels 1 to 3
        // share their moves.
        const MoveType ground[] = {MoveType::ATTACK, MoveType::ATTACK1, MoveType::ATTACK2, MoveType::ATTACK3};
        const MoveType air[] = {MoveType::JUMPFRONTATTACK, MoveType::ATTACK1, MoveType::ATTACK2, MoveType::ATTACK3};
        if (grounded && bossOn && transform().localPosition().x < kBossPushX && m_rigidbody) m_rigidbody->AddForce({350, 0});
        SetMove(grounded ? ground[level] : air[level]);
        if (!grounded && bossOn && transform().localPosition().x < kBossPushX && m_rigidbody) m_rigidbody->AddForce({350, 0});
    }
    if (attackCount == 1 && rest) LeaveRest();
    // The name depends on attackCount before it advances at the end: a charged ground attack at
    // count 2 gives "Attack2", a plain one "Attack", and in the air the level makes no difference.
    const std::string multi = !grounded ? "JumpFrontAttack" : chargeLevel > 0 ? "Attack" + std::to_string(attackCount) : "Attack";
    ActiveBuff(Effect::MULTI1, multi);
    ActiveBuff(Effect::MULTI2);
    if (chargeLevel > 0) {
        nowAction = NOWACTION::CHARGEATTACK;
        if (m_Anim) m_Anim->Play("Rush", -1, 0);
    } else if (grounded) {
        nowAction = NOWACTION::ATTACK;
        if (m_Anim) m_Anim->Play("Attack", -1, 0);
    } else {
        nowAction = NOWACTION::JUMPDASH;
        // Set only by a plain air swing, so a charged rush does not start the air gap.
        lastJumpAttackTime = Now();
        if (m_Anim) m_Anim->Play("JumpFrontAttack", -1, 0);
    }
    if (chargeLevel == kFullLevel) {
        ActiveBuff(Effect::THROWSWORDF);
        ActiveBuff(Effect::THROWSWORDI);
        ActiveBuff(Effect::THROWSWORDL);
    }
    // Runs from 1 to maxAttack and wraps: with a maximum of 3 it goes 1, 2, 3, 1.
    attackCount = attackCount >= maxAttack ? 1 : attackCount + 1;
}

// Every frame it holds the enemies already caught in front of the character, and every 0.2 s it
// looks for new ones and hits those in reach. The list is emptied at the start, so each attack can
// damage the same enemy again.
engine::Routine PlayerZero3::PushEnemy() {
    hitEnemyList.clear();
    // Set one gap back so that the first hit does not wait 0.2 s. The test is strict, so it may
    // still fall on the next frame.
    float lastHit = Now() - kPushGap;
    for (;;) {
        if (Now() - lastHit > kPushGap) {
            lastHit = Now();
            const std::vector<engine::GameObject*> front =
                rushFrontSensor ? rushFrontSensor->CollideEnemyList : std::vector<engine::GameObject*>{};
            for (engine::GameObject* enemy : front) {
                auto* sensor = enemy ? enemy->GetComponent<EnemyCollideSensor>() : nullptr;
                if (!sensor) continue;
                const bool listed = std::any_of(hitEnemyList.begin(), hitEnemyList.end(),
                                                [enemy](const engine::Handle<engine::GameObject>& h) { return h.Get() == enemy; });
                // Only the first contact carries damage; later hits of the same attack pass 0. The
                // factor is 1 at level 1, 1.5 at level 2 and 2 at level 3.
                float damage = 0;
                if (!listed) {
                    hitEnemyList.emplace_back(enemy);
                    damage = (0.5f * static_cast<float>(chargeLevel) + 0.5f) * static_cast<float>(GetFinalAtk());
                }
                sensor->PlayerAttacked(damage, AttackType::UPPER, 0, 1, false, false, -1, {0, 0});
            }
        }
        const float ahead = transform().position().x + kRushHoldAhead;
        // Runs over everything caught so far, not just what the sensor sees now. Handles that no
        // longer give an object are skipped.
        for (const engine::Handle<engine::GameObject>& handle : hitEnemyList) {
            engine::GameObject* part = handle.Get();
            EnemyObject* enemy = part ? part->GetComponentInParent<EnemyObject>() : nullptr;
            if (!enemy) continue;
            const engine::Vector3 at = enemy->transform().position();
            // With the enemy at x 6, its part at 5.5 and the hold point at 4, the enemy goes to
            // 4.5 and the part lands on 4. Height and depth stay as they are.
            const engine::Vector3 partAt = part->transform().position();
            // The listed part is placed ahead; the enemy moves with it.
            enemy->transform().SetPosition({at.x + ahead - partAt.x, at.y, at.z});
        }
        co_await engine::NextFrame();
    }
}

// Unlike RushFinish it gives no finishing blow and leaves nowAction alone, because Guard and
// InputJump go on to start their own move.
void PlayerZero3::CancelChargeAttack() {
    if (!pushEnemyCoroutine.IsNone()) StopCoroutine(pushEnemyCoroutine);
    pushEnemyCoroutine = {};
    if (kRushBox < atkEffectList.size() && atkEffectList[kRushBox]) atkEffectList[kRushBox]->gameObject()->SetActive(false);
    RushSensorOn(false);
    if (!delayedChargeAttackCoroutine.IsNone()) StopCoroutine(delayedChargeAttackCoroutine);
    delayedChargeAttackCoroutine = {};
    ChargeCancel();
    chargeAttackOn = false;
}

// The regular end of a rush, also used when a hit breaks a charge. The push stops first, so
// enemies are no longer held in place when the blow throws them back.
void PlayerZero3::RushFinish() {
    if (!pushEnemyCoroutine.IsNone()) StopCoroutine(pushEnemyCoroutine);
    pushEnemyCoroutine = {};
    if (kRushBox < atkEffectList.size() && atkEffectList[kRushBox]) atkEffectList[kRushBox]->gameObject()->SetActive(false);
    RushFinishAttack();
    RestoreGravity();
    NormalAttackOff();
    // Cleared again because NormalAttackOff ends in SetNormalState, which may have chosen another
    // action.
    nowAction = NOWACTION::NONE;
}

void PlayerZero3::RushFinishAttack() {
    if (!rushFinishAtkEffect) return;
    if (!attackEffectPos.empty()) rushFinishAtkEffect->transform().SetLocalPosition(attackEffectPos[0]);
    rushFinishAtkEffect->gameObject()->SetActive(true);
    // Grows from 15 at level 0 to 24 at level 3, the same on the ground and in the air.
    const float push = 15 + 3 * static_cast<float>(chargeLevel);
    rushFinishAtkEffect->knockback = {push, 0};
    rushFinishAtkEffect->airKnockback = {push, 0};
    // Uses the level factor of the push, so level 3 gives twice the final attack before the
    // critical factor.
    const float power = (0.5f * static_cast<float>(chargeLevel) + 0.5f) * static_cast<float>(GetFinalAtk()) * CriticalFactor();
    rushFinishAtkEffect->Init({1, 0, 0}, power, {2.4f, 2}, atkSpeed * 0.5f, 0);
    rushFinishAtkEffect->ActiveEffect();
    StartCoroutine(HideRushFinish());
}

engine::Routine PlayerZero3::HideRushFinish() {
    co_await engine::WaitForSeconds(kFinishBlowSeconds);
    if (rushFinishAtkEffect) rushFinishAtkEffect->gameObject()->SetActive(false);
}

// Drops a buffered tap instead of playing it. chargeOn is not touched, so a key already held for
// the next attack keeps charging.
void PlayerZero3::NormalAttackOff() {
    RushSensorOn(false);
    actionOn = preInputOn = cancelInputOn = attackOn = false;
    chargeAttackOn = false;
    nowAction = NOWACTION::NONE;
    preInput = INPUT::NONE;
    SetNormalState();
}

void PlayerZero3::HitCancel() {
    // Must be read before the handles are emptied below; otherwise a press still in its delay
    // would not count as charging.
    const bool charging = chargeOn || chargeAttackOn || delayedChargeAttackOn || !delayedChargeOnCoroutine.IsNone();
    if (!delayedChargeOnCoroutine.IsNone()) StopCoroutine(delayedChargeOnCoroutine);
    delayedChargeOnCoroutine = {};
    if (!delayedChargeAttackCoroutine.IsNone()) StopCoroutine(delayedChargeAttackCoroutine);
    delayedChargeAttackCoroutine = {};
    if (charging) RushFinish();
    ChargeCancel();
}

void PlayerZero3::SetNormalState() {
    // On the ground a charge attack still marked as running is closed here, which gives the
    // ordinary front sensor back.
    if (isGrounded && chargeAttackOn) {
        RushSensorOn(false);
        chargeAttackOn = false;
    }
    NormalState(true, true, true);
}

// ---------------------------------------------------------------------------------------------
// Guard, jump and the boxes

void PlayerZero3::Guard() {
    // A rush needs its push, box and sensor undone; a charge merely being held only has its flags
    // and gauge to clear.
    if (nowAction == NOWACTION::CHARGEATTACK || chargeAttackOn) CancelChargeAttack();
    else if (chargeOn) ChargeCancel();
    if (isGrounded) {
        nowAction = NOWACTION::ATTACK;
        if (m_Anim) m_Anim->Play("Attack2", -1, 0);
        return;
    }
    StartDownAttack("JumpAttack2", MoveType::DOWNATTACK2, false);
}

void PlayerZero3::InputJump() {
    CloseLeftWindows();
    if (parryingSuccess) return;
    isGuard = false;
    const bool attacking = OneOf(nowAction, {NOWACTION::ATTACK, NOWACTION::CHARGEATTACK});
    // Mode 2 skips the input windows and buffering: the jump is tried at once.
    if (controlMode == 2) {
        if (attacking) CancelChargeAttack();
        Jump();
        return;
    }
    // In the buffer window a swing gives way immediately, while an upper or air attack stores the
    // jump for later. During a charge attack the tap is dropped.
    if (preInputOn) {
        if (nowAction == NOWACTION::ATTACK) {
            CancelChargeAttack();
            Jump();
        } else if (OneOf(nowAction, {NOWACTION::UPPER, NOWACTION::JUMPDASH})) {
            preInput = INPUT::JUMP;
        }
        return;
    }
    // Outside the window a running action blocks the jump unless cancelInputOn allows it. Swings
    // and charge attacks are the exception: they are cancelled for the jump either way.
    if ((!actionOn || cancelInputOn) &&
        OneOf(nowAction, {NOWACTION::NONE, NOWACTION::FALL, NOWACTION::UPPER, NOWACTION::JUMPDASH})) {
        Jump();
    } else if (attacking) {
        CancelChargeAttack();
        Jump();
    }
}

void PlayerZero3::Jump() {
    // A refused jump returns before the combo count and the move are reset.
    if (!StartJump(true, nullptr)) return;
    attackCount = 1;
    SetMove(MoveType::RUN);
    EndUpperAttack();
    if (!dashOn) PlayState("Jump");
}

void PlayerZero3::AttackOn(int index) {
    if (index < 0 || static_cast<size_t>(index) >= atkEffectList.size()) return;
    const float width = SwordAuraWidth(index);
    const float critical = CheckCritical() ? 1.5f : 1.0f;
    // Box 2 deals a fifth: with a final attack of 100 and a critical it gives 30, where the other
    // boxes give 150.
    const float share = index == 2 ? 0.2f : 1.0f;
    ArmMeleeBox(index, static_cast<float>(GetFinalAtk()) * critical * share, {width, 3.2f});
}

void PlayerZero3::JumpAttack2On() {
    // The fast drop applies even when there is no effect object to show or hit with.
    if (m_rigidbody) {
        m_rigidbody->SetVelocity({0, -15});
        m_rigidbody->SetGravityScale(3);
    }
    if (!jumpAtk2Effect) return;
    jumpAtk2Effect->gameObject()->SetActive(true);
    const float critical = CheckCritical() ? 1.5f : 1.0f;
    jumpAtk2Effect->Init({1, 0, 0}, 0.2f * static_cast<float>(GetFinalAtk()) * critical, {3, 3.6f}, atkSpeed * 0.5f, 0);
    jumpAtk2Effect->ActiveEffect();
}
