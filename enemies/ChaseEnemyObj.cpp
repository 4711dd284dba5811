/*
 * Moves an enemy along x at direction times speed, and turns it about when the character gets
 * behind it. Sight and landing both lead to MoveStart, which points it at the character. Update
 * starts CheckDirection for a turn, and checkDirectionOn bars a second one until the first has
 * ended.
 */
#include "enemies/ChaseEnemyObj.h"

#include "character/CharacterObject.h"
#include "enemies/EnemyKindsCommon.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/GameManager.h"

#include <algorithm>

void ChaseEnemyObj::Awake() {
    EnemyObject::Awake();
    moveOn = false;
    addSpeed = 0;
    checkDirectionDelay = 1;
    checkDirectionOn = true;
}

void ChaseEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    enemykinds::SizeSight(*this);
}

void ChaseEnemyObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    MoveStart();
}

void ChaseEnemyObj::GroundEnterCheck() {
    EnemyObject::GroundEnterCheck();
    MoveStart();
}

void ChaseEnemyObj::GroundExitCheck() { moveOn = false; }

void ChaseEnemyObj::Active() {
    EnemyObject::Active();
    moveOn = true;
}

void ChaseEnemyObj::Stop() {
    EnemyObject::Stop();
    moveOn = false;
}

void ChaseEnemyObj::MoveStart() {
    const CharacterObject* character = enemykinds::Character();
    // With no character, or one at the same x, it runs right.
    direction = character != nullptr && character->transform().position().x < transform().position().x ? -1.0f : 1.0f;
    moveOn = true;
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
}

void ChaseEnemyObj::Update() {
    if (!moveOn) return;
    engine::Vector3 place = transform().localPosition();
    place.x += engine::Time::deltaTime() * direction * (moveSpeed + addSpeed);
    transform().SetLocalPosition(place);
    const CharacterObject* character = enemykinds::Character();
    if (!checkDirectionOn || character == nullptr) return;
    const float characterX = character->transform().position().x;
    const float x = transform().position().x;
    // The exact comparison holds because a finished turn sets direction to the exact end value,
    // not to an eased one.
    if ((characterX < x && direction == 1) || (characterX > x && direction == -1)) {
        checkDirectionOn = false;
        StartCoroutine(CheckDirection());
    }
}

engine::Routine ChaseEnemyObj::CheckDirection() {
    const float start = direction;
    const float end = -start;
    // It keeps running the old way at full speed during this wait.
    co_await engine::WaitForSeconds(enemyData != nullptr ? enemyData->attackDelay : attackDelay);
    float t = 0;
    while (t < 1) {
        co_await engine::NextFrame();
        t = std::min(1.0f, t + 2 * engine::Time::deltaTime());
        // Takes half a second to slow to a stop: from -1, t 0.5 gives -0.75 and t 1 gives 0.
        direction = start + std::min(t * t, 1.0f) * (0 - start);
    }
    if (bodyCollider != nullptr) bodyCollider->transform().SetLocalScale({end, 1, 1});
    // The run back starts at full speed: the turn eases only its slowing half.
    direction = end;
    co_await engine::NextFrame();
    // The bonus follows one frame after the turn: a moveSpeed of 4 becomes 10 to the right and
    // stays 4 to the left.
    addSpeed = direction == 1 ? kRightBonus : 0;
    checkDirectionOn = true;
}
