/*
 * Holds two enemies that react to the sight check: one runs left by itself, the other changes the
 * stage's scroll speed. The runner is ruled by moveOn, which sight and Active turn on and Stop or
 * a push turns off, and by fallDown, which follows the ground checks. The puller uses playerHit to
 * pair its speed bonus with a withdrawal, whether the character leaves its sight or the puller
 * dies or is disabled. Its clip event shifts the player root and the character in opposite
 * directions.
 */
#include "enemies/RushEnemyObj.h"

#include "character/CharacterObject.h"
#include "enemies/EnemyKindsCommon.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/StageRoot.h"

namespace {

using Constraints = engine::Rigidbody2D::Constraints;

StageRoot* Stage() { return GameManager::instance != nullptr ? GameManager::instance->TheStageRoot() : nullptr; }

}  // namespace

// --- rusher ---

void RushEnemyObj::Awake() {
    EnemyObject::Awake();
    moveOn = false;
}

void RushEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    enemykinds::SizeSight(*this);
}

void RushEnemyObj::Update() {
    // While moveOn is false, neither the run nor the fall check below takes place.
    if (!moveOn) return;
    transform().SetLocalPosition(transform().localPosition() -
                                 engine::Vector3{moveSpeed * engine::Time::deltaTime(), 0, 0});
    if (fallDown && transform().position().y < kFallY) Fall();
}

engine::Routine RushEnemyObj::KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool /*attackCancel*/) {
    if (!knockbackAbleCheck()) co_return;
    // Update would otherwise keep carrying the enemy left against the push.
    moveOn = false;
    if (m_rigidbody != nullptr) {
        m_rigidbody->SetConstraints(Constraints::FreezeRotation);
        // A zero knockback selects a default push to the right and up, against the direction of
        // the run.
        m_rigidbody->SetVelocity(knockback.x == 0 && knockback.y == 0 ? engine::Vector2{10.1f, 4} : knockback);
    }
    knockBackOn = true;
    co_await engine::WaitForSeconds(immune ? 0.2f : 0.3f);
    knockBackOn = false;
    SettleAfterPush();
    // An enemy frozen by the end of the push stays still; Active sets it running again.
    if (!freezeOn) moveOn = true;
    knockBackCoroutine = {};
}

void RushEnemyObj::Active() {
    EnemyObject::Active();
    moveOn = true;
}

void RushEnemyObj::Stop() {
    EnemyObject::Stop();
    moveOn = false;
}

void RushEnemyObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    MoveStart();
}

void RushEnemyObj::GroundEnterCheck() {
    EnemyObject::GroundEnterCheck();
    fallDown = false;
}

void RushEnemyObj::GroundExitCheck() {
    // Leaves only rotation frozen so that the body can fall, and fallDown then lets Update compare
    // its height with kFallY.
    if (m_rigidbody != nullptr) m_rigidbody->SetConstraints(Constraints::FreezeRotation);
    fallDown = true;
}

void RushEnemyObj::MoveStart() {
    moveOn = true;
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
}

// --- puller ---

void PullingEnemyObj::Awake() {
    EnemyObject::Awake();
    RegisterAnimationEvent("Attatk", [this] { Attatk(); });
}

void PullingEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    attackSpeed = enemyData != nullptr ? enemyData->attackSpeed : 0;
    enemykinds::SizeSight(*this);
    playerHit = false;
}

void PullingEnemyObj::AttackStart() {
    attackOn = true;
    attackTime = engine::Time::fixedTime() - attackDelay;
    const GameManager* run = GameManager::instance;
    GameSceneManager* scene = run != nullptr ? run->gameSceneManager : nullptr;
    const CharacterObject* character = enemykinds::Character();
    if (scene != nullptr && scene->playerRoot != nullptr && character != nullptr)
        scene->playerRoot->transform().SetPosition({character->transform().position().x, 0, 0});
}

void PullingEnemyObj::Active() {
    EnemyObject::Active();
    attackOn = true;
}

void PullingEnemyObj::Stop() {
    EnemyObject::Stop();
    attackOn = false;
}

void PullingEnemyObj::RangeCheck() {
    // A repeated sight report must not add the bonus twice. With an attackSpeed of 2, sight adds 2
    // and RangeOutCheck takes 2 off, so attackSpeed must stay the same while playerHit is set.
    if (playerHit) return;
    playerHit = true;
    if (StageRoot* root = Stage()) root->AddMoveSpeedBuff(attackSpeed);
    if (attackObj != nullptr) attackObj->SetActive(true);
}

void PullingEnemyObj::RangeOutCheck() {
    if (!playerHit) return;
    playerHit = false;
    if (StageRoot* root = Stage()) root->AddMoveSpeedBuff(-attackSpeed);
}

// The scroll bonus lasts only while its puller is in play.
bool PullingEnemyObj::Dead() {
    const bool died = EnemyObject::Dead();
    // Does nothing if no bonus is held. It also clears playerHit, so a later OnDisable takes
    // nothing off a second time.
    if (died) RangeOutCheck();
    return died;
}

void PullingEnemyObj::OnDisable() {
    EnemyObject::OnDisable();
    RangeOutCheck();
}

void PullingEnemyObj::Attatk() {
    const GameManager* run = GameManager::instance;
    GameSceneManager* scene = run != nullptr ? run->gameSceneManager : nullptr;
    CharacterObject* character = enemykinds::Character();
    if (scene == nullptr || scene->playerRoot == nullptr || character == nullptr) return;
    // This is one step per clip event, not scaled by frame time: an attackSpeed of 0.5 moves the
    // root 0.5 right and the character's local position 0.5 left.
    scene->playerRoot->transform().SetLocalPosition(scene->playerRoot->transform().localPosition() +
                                                    engine::Vector3{attackSpeed, 0, 0});
    character->transform().SetLocalPosition(character->transform().localPosition() -
                                            engine::Vector3{attackSpeed, 0, 0});
}
