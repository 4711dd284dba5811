/*
 * Scrolls the stage left in FixedUpdate at a speed that the other methods merely choose. MoveStart
 * and MoveStop open and close the scroll, SetMoveMode and the dash and wind field pairs replace
 * moveSpeed, and buffs and debuffs are added on top at each step. Changes of moveSpeed made
 * through those also rescale the background loops, so the backgrounds keep pace with the stage.
 */
#include "run/StageRoot.h"

#include "character/CharacterObject.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "online/LoginManager.h"
#include "run/BackgroungLoop.h"
#include "run/GameManager.h"

#include <algorithm>

StageRoot::StageRoot() {
    // Every speed the header leaves without a default starts from this one value. It is read at
    // construction, so a later change of the static does not reach an existing stage.
    const auto base = static_cast<float>(LoginManager::moveSpeedTest);
    moveSpeed = moveSpeed_save = attackMoveSpeed = attack1MoveSpeed = attack2MoveSpeed = attack3MoveSpeed =
        upperAttackMoveSpeed = jumpFrontAttackMoveSpeed = basicMoveSpeed = base;
}

// The maps with their blocks, items and enemies ride the stage as it scrolls under the character.
void StageRoot::Awake() { engine::Physics2D::SetScrollRoot(gameObject()); }

void StageRoot::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    if (moveOn && !isBlocked && !stopBoss) {
        // Each cleared map adds 0.1 units per second outside infinite mode. With moveSpeed 10, a
        // buff of 1, three cleared maps and a debuff of 0.5 the stage moves at 10.8, which is
        // 0.216 units in a step of 0.02 seconds.
        const float clearBonus = infiniteModeOn ? 0 : static_cast<float>(clearMap) * 0.1f;
        t.SetLocalPosition(t.localPosition() -
                           engine::Vector3{dt * (moveSpeed + moveSpeedBuff + clearBonus - mapSpeedDebuff), 0, 0});
        // x falls as the stage scrolls, so the end is reached from above. A map width of 100 gives
        // a stopX of 19.2 - 100 = -80.8. The position is not snapped back, so it can rest up to
        // one step beyond.
        if (mapEnd && t.localPosition().x <= stopX) MoveStop();
    } else if (knockBackOn) {
        // Reached only while the scroll is held, though the time runs on regardless. With the
        // defaults the push is 3 units per second for 0.2 seconds, about 0.6 units in all.
        if (engine::Time::fixedTime() - knockBackStartTime < knockBackDuration) {
            t.SetLocalPosition(t.localPosition() - engine::Vector3{dt * knockBackSpeed, 0, 0});
        } else {
            knockBackOn = false;
        }
    }
}

void StageRoot::MoveStart() {
    // Before a boss the call is dropped whole: neither the loops nor the character hear of it.
    if (stopBoss) return;
    moveOn = true;
    startTime = engine::Time::fixedTime();
    for (auto* loop : backgroungLoops) {
        if (loop != nullptr) loop->MoveStart();
    }
    TellCharacter();
}

void StageRoot::MoveStop() {
    moveOn = false;
    for (auto* loop : backgroungLoops) {
        if (loop != nullptr) loop->MoveStop();
    }
    // Comes last, so the character's check runs with moveOn and the loops already changed.
    TellCharacter();
}

void StageRoot::TellCharacter() {
    if (GameManager::instance != nullptr && GameManager::instance->playerObj != nullptr)
        GameManager::instance->playerObj->CheckScreenFixed();
}

void StageRoot::SetMoveMode(MOVETYPE type) {
    // A mode asked for during a dash is dropped, not kept for later: moveType and the dash speed
    // both stay as they are.
    if (GameManager::instance != nullptr && GameManager::instance->GetDashOn()) return;
    moveType = type;
    switch (type) {
        case MOVETYPE::STOP: moveSpeed = 0; break;
        case MOVETYPE::RUN: moveSpeed = moveSpeed_save; break;
        case MOVETYPE::ATTACK: moveSpeed = attackMoveSpeed; break;
        case MOVETYPE::ATTACK1: moveSpeed = attack1MoveSpeed; break;
        case MOVETYPE::ATTACK2: moveSpeed = attack2MoveSpeed; break;
        case MOVETYPE::ATTACK3: moveSpeed = attack3MoveSpeed; break;
        case MOVETYPE::UPPERATTACK: moveSpeed = upperAttackMoveSpeed; break;
        case MOVETYPE::DOWNATTACK: moveSpeed = downAttackMoveSpeed; break;
        case MOVETYPE::DOWNATTACK2: moveSpeed = downAttack2MoveSpeed; break;
        case MOVETYPE::JUMPFRONTATTACK: moveSpeed = jumpFrontAttackMoveSpeed; break;
        case MOVETYPE::GUARD: moveSpeed = guardMoveSpeed; break;
        case MOVETYPE::ATTACKCHARGE: moveSpeed = attackChargeMoveSpeed; break;
        case MOVETYPE::BACKSTEP: moveSpeed = backstepMoveSpeed; break;
    }
    SetBGAccelFromSpeed(moveSpeed);
}

void StageRoot::KnockBack() {
    // A second call during a knock back restarts its time instead of adding to it.
    knockBackOn = true;
    knockBackStartTime = engine::Time::fixedTime();
}

void StageRoot::RushStart() { moveSpeed = 12; }
void StageRoot::RushEnd() { moveSpeed = basicMoveSpeed; }

void StageRoot::DashStart() {
    moveSpeed = dashSpeed;
    SetBGAccelFromSpeed(moveSpeed);
}

void StageRoot::DashEnd() {
    moveSpeed = basicMoveSpeed;
    SetBGAccelFromSpeed(moveSpeed);
}

void StageRoot::InfiniteWindFieldStart(float speed) {
    moveSpeed = speed;
    SetBGAccelFromSpeed(moveSpeed);
}

void StageRoot::InfiniteWindFieldEnd() {
    moveSpeed = basicMoveSpeed;
    SetBGAccelFromSpeed(moveSpeed);
}

void StageRoot::BulletTimeStart() {
    engine::Time::SetTimeScale(0.05f);
    // The physics step shrinks with the time scale: 0.05 * 0.02 is 0.001 game seconds, so there
    // are still about 50 steps per real second and slow motion stays smooth.
    engine::Time::SetFixedDeltaTime(0.05f * 0.02f);
}

void StageRoot::BulletTimeEnd() {
    engine::Time::SetTimeScale(1);
    engine::Time::SetFixedDeltaTime(0.02f);
}

void StageRoot::SetBGAccelSpeed(float accelSpeed) {
    for (auto* loop : backgroungLoops) {
        if (loop != nullptr) loop->SetAccelSpeed(accelSpeed);
    }
}

float StageRoot::GetNowMoveSpeed() const {
    return moveSpeed + moveSpeedBuff + static_cast<float>(clearMap) * 0.1f - mapSpeedDebuff;
}

// Speeds, buffs and the cleared map count carry over; the stage stands until MoveStart is called.
void StageRoot::Init() {
    transform().SetLocalPosition({0, 0, 0});
    moveOn = false;
    stopBoss = false;
}

void StageRoot::DashAttackStart() {
    dashAttackStartTime = engine::Time::fixedTime();
    dashAttackOn = true;
}

// With a run speed of 10, a dash at 24 gives 24 * 1.3 / 10 = 3.12, a stop gives 0 and a backstep
// at -4 gives -0.52. The lower bound of 1 keeps a zero run speed from dividing by zero.
void StageRoot::SetBGAccelFromSpeed(float speed) { SetBGAccelSpeed((speed + speed * 0.3f) / std::max(1.0f, moveSpeed_save)); }
