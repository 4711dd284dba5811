/*
 * Runs a sword whose ground swings and air attacks shoot, and whose guard button starts a timed
 * evade. A tap passes two filters: the click methods look at the current action and its input
 * windows and act, queue the input or drop it, then Attack() and Jump() test the character's state
 * again. On the ground Attack() steps through a combo, in the air it hands over to
 * JumpFrontAttack(), and both shoot through RangedAttack(), which reuses idle bullets. Init() has
 * to run first, since it sets the cooldowns, the use limit and the bullet strength the other
 * methods read.
 */
#include "character/WeaponSword2Obj.h"

#include "buffs/BuffData.h"
#include "buffs/StageBuffData.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "character/SchemeStageSpeeds.h"
#include "client/PrefabManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/StageRoot.h"

#include <string>

using Action = CharacterObject::NOWACTION;
using Effect = BuffData::EFFECT;
using MoveType = StageRoot::MOVETYPE;

namespace {

constexpr float kEvadeSeconds = 0.43f;
constexpr float kBossPushX = 1.7f;
// The key under which RangedAttack() looks up the row whose power scales the paired shots.
constexpr int kMulti1Uid = 14;

}  // namespace

void WeaponSword2Obj::Init() {
    WeaponObj::Init();
    rangedAttackCoefficient = 0.3f;
    jumpAttackCoefficient = 0.8f;
    upperAttackCoefficient = 0.4f;
    attackCount = 1;
    maxAttack = 3;
    jumpFrontAttackCount = 2;
    currentJumpFrontAttackCount = 0;
    guardCooltime = 2.3f;
    lastGuardTime = 0;
    meleeAttackCoefficient = 0.7f;
    JumpFrontAttackCooltime = 0.3f;
    lastAttackTime = 0;
    attackContinuousTime = 0.3f;
    // As a child of the stage the decoy moves with the ground and no longer with the character.
    if (StageRoot* stage = Stage()) {
        schemespeeds::Evading(*stage, -10);
        if (decoy) decoy->transform().SetParent(&stage->transform(), true);
    }
}

void WeaponSword2Obj::AttackClick() {
    CharacterObject& c = *characterObject;
    if (c.parryingSuccess || c.evadeOn) return;
    c.isGuard = false;
    if (c.actionOn || c.preInputOn) {
        // In this window a swing or a jump-front attack only queues the next attack, while a
        // rising attack turns into the air attack at once.
        if (c.preInputOn) {
            if (OneOf(c.nowAction, {Action::ATTACK, Action::JUMPDASH})) c.preInput = CharacterObject::INPUT::ATTACK;
            else if (c.nowAction == Action::UPPER) Attack();
            return;
        }
        if (!c.cancelInputOn) return;
    }
    // ATTACK is not in the list, so a tap in the cancel window of a swing has no effect; Attack()
    // would refuse it too.
    if (OneOf(c.nowAction, {Action::NONE, Action::FALL, Action::UPPER, Action::JUMPDASH}) ||
        (c.nowAction == Action::DOWN && c.rest))
        Attack();
}

void WeaponSword2Obj::JumpClick() {
    CharacterObject& c = *characterObject;
    if (c.parryingSuccess || c.evadeOn || !c.control || c.opening) return;
    c.isGuard = false;
    // The reverse of the attack tap: here the ground swing gives way to the jump at once and the
    // air moves queue it.
    if (c.preInputOn) {
        if (c.nowAction == Action::ATTACK) Jump();
        else if (OneOf(c.nowAction, {Action::UPPER, Action::JUMPDASH})) c.preInput = CharacterObject::INPUT::JUMP;
        return;
    }
    if (!c.actionOn || c.cancelInputOn) {
        // JUMPDASH passes here but not in Jump(), where such a tap can at most become a reserved
        // jump shortly before landing.
        if (OneOf(c.nowAction, {Action::NONE, Action::FALL, Action::ATTACK, Action::UPPER, Action::JUMPDASH})) Jump();
    } else if (c.nowAction == Action::ATTACK) {
        Jump();
    }
}

void WeaponSword2Obj::Evade() {
    if (Now() - lastGuardTime <= guardCooltime) return;
    AllAttackOff();
    if (characterObject->m_Anim) characterObject->m_Anim->Play("Idle");
    if (decoy) decoy->transform().SetPosition(transform().position());
    lastGuardTime = Now();
    // An earlier run still waiting would clear the flags in the middle of the new evade.
    if (!characterObject->evadeCoroutine.IsNone()) StopCoroutine(characterObject->evadeCoroutine);
    characterObject->evadeCoroutine = StartCoroutine(EvadeCoroutine());
}

engine::Routine WeaponSword2Obj::EvadeCoroutine() {
    CharacterObject& c = *characterObject;
    CharacterRunHooks* run = c.runHooks;
    if (decoy) decoy->SetActive(true);
    c.frontIgnore = true;
    c.evadeOn = true;
    c.invincibleOn = true;
    if (run) {
        run->MapEnemyStop(true);
        run->SetBlackOut(true);
    }
    SetMoveMode(static_cast<int>(MoveType::BACKSTEP));
    if (run) run->CharacterFrontEmpty(true);

    co_await engine::WaitForSeconds(kEvadeSeconds);

    // Takes back what was set before the wait. Stopping the coroutine during the wait skips this
    // half, so whoever stops it must restore the flags or start a new evade, as Evade() does.
    c.frontIgnore = false;
    c.evadeOn = false;
    c.invincibleOn = false;
    if (run) {
        run->MapEnemyStop(false);
        run->SetBlackOut(false);
    }
    SetMoveMode(static_cast<int>(MoveType::RUN));
    // The front was declared empty for the evade, so the sensor has to look at the real state
    // again.
    if (c.frontSensor) c.frontSensor->CheckFrontBlocked();
}

// Backdates the last use by the whole cooldown: at time 10 it stores 9.7, so the 0.3 s count as
// already waited. The number of uses stays as it is.
void WeaponSword2Obj::FreeJumpFrontAttack() { JumpFrontAttackLastTime = Now() - JumpFrontAttackCooltime; }

void WeaponSword2Obj::Attack() {
    CharacterObject& c = *characterObject;
    if (c.opening || c.dashOn || RunStopped() || c.fallInputDelayOn || c.nowAction == Action::ATTACK) return;
    if (!c.isGrounded) {
        // Walking off an edge leaves the jump count at 0, which JumpFrontAttack() refuses.
        // Counting the fall as one jump lets the air attack through.
        if (c.currentJumpCount == 0) {
            c.currentJumpCount = 1;
            FreeJumpFrontAttack();
        }
        if (c.currentJumpCount > 0) {
            c.isGuard = false;
            JumpFrontAttack();
        }
        return;
    }
    c.attackOn = true;
    c.isAttack = true;
    c.isGuard = false;
    // The gap runs from the start of the last step: an attack accepted 0.31 s later begins again
    // at step 1, one accepted after 0.29 s continues the combo.
    if (Now() - lastAttackTime > attackContinuousTime) attackCount = 1;
    if (attackCount < 1 || attackCount > static_cast<int>(atkEffectList.size()) || !atkEffectList[static_cast<size_t>(attackCount - 1)])
        return;
    lastAttackType = 1;
    const int step = attackCount;

    const bool frontEmpty = FrontEmpty();
    if (frontEmpty) {
        const MoveType byStep[] = {MoveType::ATTACK1, MoveType::ATTACK2, MoveType::ATTACK3};
        SetMoveMode(static_cast<int>(step >= 1 && step <= 3 ? byStep[step - 1] : MoveType::RUN));
    }
    if (step == 1) LeaveRest(frontEmpty);

    c.ActiveBuff(E(Effect::MULTI1), "Attack" + std::to_string(step));
    c.ActiveBuff(E(Effect::MULTI2));
    c.nowAction = Action::ATTACK;
    if (c.m_Anim) c.m_Anim->Play("Attack" + std::to_string(step));
    ReportComboStep(step);
    // With the buff two scaled bullets leave one behind the other, without it a single one at full
    // strength.
    if (c.buffObjDic.count(E(Effect::MULTI1))) {
        RangedAttack(1);
        RangedAttack(2);
    } else {
        RangedAttack(0);
    }
    if (step == 3) {
        c.ActiveBuff(E(Effect::THROWSWORDF));
        c.ActiveBuff(E(Effect::THROWSWORDI));
        c.ActiveBuff(E(Effect::THROWSWORDL));
    }
    attackCount = attackCount >= maxAttack ? 1 : attackCount + 1;
    lastAttackTime = Now();
}

void WeaponSword2Obj::JumpFrontAttack() {
    CharacterObject& c = *characterObject;
    // Needs a counted jump, a use left of the two and 0.3 s since the last one.
    if (c.currentJumpCount <= 0 || currentJumpFrontAttackCount >= jumpFrontAttackCount ||
        Now() - JumpFrontAttackLastTime < JumpFrontAttackCooltime)
        return;
    // The rising attack is being cut short, so its box must not stay on under the new move.
    if (c.nowAction == Action::UPPER) JumpUpperAtkOff();
    c.nowAction = Action::JUMPDASH;
    JumpFrontAttackLastTime = Now();
    c.ActiveBuff(E(Effect::MULTI1), std::string("JumpFrontAttack"));
    c.ActiveBuff(E(Effect::MULTI3));
    if (c.m_Anim) c.m_Anim->Play("JumpFrontAttack", -1, 0);
    RangedAttack(0);
    if (c.stopBoss && c.transform().localPosition().x < kBossPushX && c.m_rigidbody) c.m_rigidbody->AddForce({300, 0});
    c.ActiveBuff(E(Effect::JUMPATTACKSUB));
    ++currentJumpFrontAttackCount;
    SetMoveMode(static_cast<int>(MoveType::JUMPFRONTATTACK));
}

// Null entries are skipped. -1 means that no bullet is idle, and RangedAttack() then adds one, so
// the pool grows to the largest number in use at once.
int WeaponSword2Obj::CheckBulletEffect() {
    for (size_t i = 0; i < bulletList.size(); ++i) {
        if (bulletList[i] && !bulletList[i]->gameObject()->activeSelf()) return static_cast<int>(i);
    }
    return -1;
}

void WeaponSword2Obj::RangedAttack(int multi) {
    CharacterObject& c = *characterObject;
    const int index = CheckBulletEffect();
    float factor = 1;
    // With a power of 60 and a final attack of 100 each paired shot carries 0.6 x 0.3 x 100 = 18
    // before the critical factor, a single shot 30. A missing row counts as full strength.
    if (multi != 0) {
        const auto row = c.characterBuffDic.find(kMulti1Uid);
        factor = row != c.characterBuffDic.end() && row->second ? static_cast<float>(row->second->power) / 100 : 1;
    }
    const float offset = multi == 2 ? -0.25f : 0.55f;
    AttackEffectObject* bullet = index >= 0 ? bulletList[static_cast<size_t>(index)] : nullptr;
    if (!bullet) {
        engine::GameObject* parent = transform().parent() ? transform().parent()->gameObject() : nullptr;
        engine::GameObject* made = PrefabManager::Create(bulletPrefab, parent);
        bullet = made ? made->GetComponent<AttackEffectObject>() : nullptr;
        if (!bullet) return;
        bullet->userObj = c.gameObject();
        bulletList.push_back(bullet);
    }
    // A reused bullet still has the place its last flight left it in, so parent, scale and
    // position are set again for every shot.
    bullet->transform().SetParent(transform().parent(), false);
    bullet->transform().SetLocalScale({1, 1, 1});
    bullet->transform().SetLocalPosition(transform().localPosition() + engine::Vector3{offset, 1, 0});
    bullet->gameObject()->SetActive(true);
    bool critical = false;
    const float criticalFactor = CriticalFactor(critical);
    bullet->Init({1, 0, 0}, factor * rangedAttackCoefficient * static_cast<float>(c.GetFinalAtk()) * criticalFactor, {7, 0}, 10, 0);
    bullet->ActiveEffect();
}

void WeaponSword2Obj::Jump() {
    CharacterObject& c = *characterObject;
    const float vy = c.m_rigidbody ? c.m_rigidbody->velocity().y : 0;
    const bool free = c.isGrounded || (vy > 0 && !c.CheckNearGround(1)) || (vy < 0 && !c.CheckNearGround(0.5f));
    // A jump refused while falling close to the ground is remembered in reserveJump instead of
    // being lost.
    if (!OneOf(c.nowAction, {Action::NONE, Action::FALL, Action::ATTACK, Action::UPPER}) || !free) {
        if (vy < 0 && c.CheckNearGround(0.5f)) c.reserveJump = true;
        return;
    }
    if ((c.currentJumpCount > 1 && c.jumpFrontAttackOn) || c.jumpAttackCount > 0 ||
        c.currentJumpCount >= c.JumpCount + c.buffJumpCount)
        return;

    bool airJump = false;
    // A fall without a jump uses up the first one: the count goes from 0 to 1 and then to 2, and
    // the push is the weaker 0.75 of an air jump.
    if (!c.isGrounded && c.currentJumpCount == 0 && vy < 0) {
        c.currentJumpCount = 1;
        airJump = true;
    }
    c.isGuard = false;
    FreeJumpFrontAttack();
    const int j = c.currentJumpCount;
    c.currentJumpCount = j + 1;
    AgilityInvincibility();

    if (c.m_rigidbody) {
        // Clearing the speed first gives the same jump height whether the character was rising or
        // falling.
        c.m_rigidbody->SetVelocity({0, 0});
        c.m_rigidbody->AddForce({0, c.jumpForce * (j > 0 ? 0.75f : 1.0f)}, engine::Rigidbody2D::ForceMode::Impulse);
    }
    c.isGrounded = false;
    attackCount = 1;

    // The jump becomes a rising attack unless the last attack was one already; a ground step sets
    // lastAttackType to 1 and so allows it again.
    if (!c.dashOn && !airJump && lastAttackType != 2) {
        WeaponObj::Jump();
        lastAttackType = 2;
        c.nowAction = Action::UPPER;
        c.ActiveBuff(E(Effect::MULTI1), std::string("JumpUpperAttack"));
        if (c.m_Anim) c.m_Anim->Play("JumpUpperAttack");
        c.ActiveBuff(E(Effect::UPPERSUB));
        SetMoveMode(static_cast<int>(MoveType::UPPERATTACK));
        return;
    }
    JumpUpperAtkOff();
    if (!c.dashOn && c.m_Anim) c.m_Anim->Play("Jump");
}
