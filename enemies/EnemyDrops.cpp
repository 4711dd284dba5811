#include "enemies/EnemyDrops.h"

#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "run/EnemyItemObj.h"
#include "run/GameManager.h"

// The drops come from the run's pools; the death effect waits for its effect kind.
namespace enemydrops {

namespace {

// Under the dropper's parent at a place beside it, with its value, ready to be thrown.
EnemyItemObj* Place(EnemyItemObj* drop, engine::Component& dropper, engine::Vector3 localPosition, int value) {
    if (drop == nullptr) return nullptr;
    if (engine::Transform* parent = dropper.transform().parent()) drop->transform().SetParent(parent, false);
    drop->transform().SetLocalPosition(localPosition);
    drop->transform().SetLocalScale(engine::Vector3::One());
    drop->SetValue(value);
    return drop;
}

GameManager* Run() { return GameManager::instance; }

}  // namespace

void Potion(EnemyObject& enemy, engine::Vector3 localPosition) {
    if (GameManager* run = Run()) {
        if (EnemyItemObj* potion = Place(run->EnemyPotionObjOn(), enemy, localPosition, 5)) potion->MoveRight(5);
    }
}

void Orb(EnemyObject& enemy, engine::Vector3 localPosition, int value) {
    if (GameManager* run = Run()) {
        if (EnemyItemObj* orb = Place(run->EnemyExpObjOn(), enemy, localPosition, value)) orb->MoveRight(7);
    }
}

void Coin(EnemyObject& enemy, engine::Vector3 localPosition, bool bossDrop, engine::Vector2 force) {
    if (GameManager* run = Run()) {
        if (EnemyItemObj* coin = Place(run->EnemyGoldObjOn(), enemy, localPosition, 1)) {
            coin->bossDrop = bossDrop;
            coin->MoveRight(force.x, force.y);
        }
    }
}

void Scroll(EnemyObject& enemy, engine::Vector3 localPosition, engine::Vector2 force) {
    if (GameManager* run = Run()) {
        if (EnemyItemObj* scroll = Place(run->EnemyScrollObjOn(), enemy, localPosition, 1)) {
            scroll->SetEnemyItemType(EnemyItemObj::EnemyItemType::SCROLL);
            scroll->MoveRight(force.x, force.y);
        }
    }
}

void BossCoin(engine::Component& owner, engine::Vector3 localPosition, engine::Vector2 force) {
    if (GameManager* run = Run()) {
        if (EnemyItemObj* coin = Place(run->EnemyGoldObjOn(), owner, localPosition, 1)) {
            coin->bossDrop = true;
            coin->MoveRight(force.x, force.y);
        }
    }
}

void EnemyDead(GameManager& run, EnemyObject&) { run.EnemyDead(); }

void Report(const EnemyObject& enemy, const Drops& drops) {
    GameManager* run = GameManager::instance;
    if (run != nullptr && run->onEnemyKilled) run->onEnemyKilled(enemy, {drops.potions, drops.orbs, drops.coins, drops.scrolls});
}

}  // namespace enemydrops
