/*
 * Runs the treasure goblin from sighting to escape, and the chest that ends the run. Sighting the
 * character sets moveOn, and Update then carries the goblin along by its transform. Dead hands the
 * chest over to the stage, throws it and starts RunAway, which slows the game, restores it and
 * moves the goblin off to the right. The chest works on its own from there: its first touch by the
 * player bursts the coins, adds the gold, stops the movement and asks for the end of the run.
 */
#include "enemies/TreasureGoblinEnemyObj.h"

#include "character/CharacterObject.h"
#include "enemies/EnemyDrops.h"
#include "enemies/EnemyKindsCommon.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/GameManager.h"
#include "run/StageData.h"
#include "run/StageRoot.h"

namespace {

constexpr int kDeathSound = 35;

void ShowSprite(GoblinTresureObj& chest, std::size_t index) {
    // An index past the end of the list leaves the present sprite in place.
    if (chest.spriteRenderer != nullptr && index < chest.sprites.size()) chest.spriteRenderer->sprite = chest.sprites[index];
}

}  // namespace

// --- chest ---

void GoblinTresureObj::Awake() {
    if (rigidbody2D == nullptr) rigidbody2D = GetComponent<engine::Rigidbody2D>();
    if (spriteRenderer == nullptr) spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>(true);
    ShowSprite(*this, 0);
    playerGet = false;
    if (coinNum < 1) coinNum = kDefaultCoins;
}

void GoblinTresureObj::Drop() {
    if (rigidbody2D != nullptr) rigidbody2D->AddForce({8, 6}, engine::Rigidbody2D::ForceMode::Impulse);
}

void GoblinTresureObj::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other == nullptr || (other->tag != "Ground" && other->tag != "Block")) return;
    // A normal pointing straight up means the chest has landed on top of something, and only then
    // does the second sprite show; touching a side merely takes its speed away.
    if (collision.contactCount > 0 && collision.GetContact(0).normal.y == 1) ShowSprite(*this, 1);
    if (rigidbody2D != nullptr) rigidbody2D->SetVelocity({0, 0});
}

void GoblinTresureObj::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || other->gameObject()->tag != "Player" || playerGet) return;
    // Marked before anything is granted, so further touches pay nothing and the end of the run is
    // asked for once.
    playerGet = true;
    GameManager* run = GameManager::instance;
    const int gold = run != nullptr && run->GetStageData() != nullptr ? run->GetStageData()->bossGold : 0;
    auto& random = engine::Random::Global();
    for (int i = 0; i < coinNum; ++i) {
        const float x = random.Range(-5.0f, 8.0f);
        const float y = random.Range(5.0f, 15.0f);
        // The burst's coins add no gold: the chest's gold is granted whole.
        enemydrops::BossCoin(*this, transform().localPosition(), {x, y});
    }
    if (run == nullptr) return;
    run->AddGold(gold);
    if (run->playerObj != nullptr) run->playerObj->MoveStop(true);
    if (StageRoot* root = run->TheStageRoot()) root->MoveStop();
    run->DelayedGameEnd();
}

// --- goblin ---

void TreasureGoblinEnemyObj::Awake() {
    EnemyObject::Awake();
    attackOn = false;
    attackTime = 0;
}

void TreasureGoblinEnemyObj::SetData(std::shared_ptr<EnemyData> row) {
    EnemyObject::SetData(std::move(row));
    enemykinds::SizeSight(*this);
    moveOn = attackOn = false;
    // Written after the base class has taken the row, so that a life of 1 replaces what the row
    // gave.
    life = maxLife = engine::Decimal(1);
    superArmorOn = false;
}

void TreasureGoblinEnemyObj::Update() {
    if (moveOn && !stop) {
        // Scaled by the frame's length: at a moveSpeed of 3, a frame of 1/60 s moves it 0.05
        // units.
        transform().SetLocalPosition(transform().localPosition() +
                                     engine::Vector3{moveSpeed * engine::Time::deltaTime(), 0, 0});
    }
}

void TreasureGoblinEnemyObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    MoveStart();
}

void TreasureGoblinEnemyObj::MoveStart() {
    moveOn = moveSpeed > 0;
    PlayState("Run");
}

bool TreasureGoblinEnemyObj::Dead() {
    // Refused before anything is changed, so an undying goblin keeps its chest.
    if (undying) return false;
    GameManager* run = GameManager::instance;
    if (CharacterObject* character = enemykinds::Character()) character->DeadEnemyCheck(this);
    dead = true;
    attackOn = false;
    disableAttack = true;
    moveOn = false;
    Halt(knockBackCoroutine);
    if (goblinTresureObj != nullptr) {
        // RunAway ends by switching the goblin off, which would hide a chest that was still its
        // child. The chest therefore moves under the stage root first, keeping its place in the
        // world.
        if (StageRoot* root = run != nullptr ? run->TheStageRoot() : nullptr)
            goblinTresureObj->transform().SetParent(&root->transform(), true);
        // Switched on before the throw: the first activation runs Awake, which looks up the body
        // that Drop pushes if none was set.
        goblinTresureObj->gameObject()->SetActive(true);
        goblinTresureObj->Drop();
    }
    if (run != nullptr) {
        enemydrops::EnemyDead(*run, *this);
        run->EnemyDeadEffectOn(transform().position());
        run->RemoveEnemyList(this);
    }
    enemydrops::Report(*this, {});
    if (animator != nullptr) animator->speed = 1;
    enemykinds::PlaySound(kDeathSound);
    if (bodyCollider != nullptr) bodyCollider->SetEnabled(false);
    DeadAnimationOn();
    if (m_rigidbody != nullptr) {
        // With its collider off a dynamic body could fall through the floor; a kinematic one is
        // not pulled by gravity, and RunAway moves it by its transform.
        m_rigidbody->SetBodyType(engine::Rigidbody2D::BodyType::Kinematic);
        m_rigidbody->SetVelocity({0, 0});
    }
    if (gameObject()->activeInHierarchy()) StartCoroutine(RunAway());
    return true;
}

engine::Routine TreasureGoblinEnemyObj::RunAway() {
    slowing = true;
    engine::Time::SetTimeScale(kSlowScale);
    co_await engine::WaitForSeconds(0.2f);
    engine::Time::SetTimeScale(1);
    slowing = false;
    co_await engine::WaitForSeconds(0.2f);
    // The test uses the world position. From x = 5, at 20 units a second, it takes about half a
    // second to reach 15; a goblin already beyond that is switched off without running.
    while (transform().position().x < kRunOffX) {
        transform().SetLocalPosition(transform().localPosition() +
                                     engine::Vector3{20 * engine::Time::deltaTime(), 0, 0});
        co_await engine::NextFrame();
    }
    gameObject()->SetActive(false);
}

// Switched off in its slow motion, it gives the game its speed back.
void TreasureGoblinEnemyObj::OnDisable() {
    EnemyObject::OnDisable();
    // The speed is given back only if it is still the goblin's own 0.1, so a scale set by other
    // code in the meantime stays.
    if (slowing && engine::Time::timeScale() == kSlowScale) engine::Time::SetTimeScale(1);
    slowing = false;
}
