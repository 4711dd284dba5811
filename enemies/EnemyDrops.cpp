/*
 * Takes potions, orbs, coins and scrolls from the run's pools and throws them from where an enemy
 * died. Every drop passes through Place, which parents, positions and values it, before its own
 * function sets any flags and starts it moving. Without a run or a pooled object nothing is
 * thrown, and the functions that return a bool answer false.
 */
#include "enemies/EnemyDrops.h"

#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "modes/InfiniteModeData.h"
#include "online/LoginManager.h"
#include "run/EnemyItemObj.h"
#include "run/GameManager.h"


// The drops come from the run's pools; the death effect waits for its effect kind.
namespace enemydrops {

namespace {

// Under the dropper's parent at a place beside it, with its value, ready to be thrown.
EnemyItemObj* Place(EnemyItemObj* drop, engine::Component& dropper, engine::Vector3 localPosition, int value) {
    // Passing an empty pool result through lets callers test the result once.
    if (drop == nullptr) return nullptr;
    // The drop becomes a sibling of the dropper, so localPosition is read in the space of the
    // dropper's parent and not of the dropper itself.
    if (engine::Transform* parent = dropper.transform().parent()) drop->transform().SetParent(parent, false);
    drop->transform().SetLocalPosition(localPosition);
    drop->transform().SetLocalScale(engine::Vector3::One());
    drop->SetValue(value);
    return drop;
}

GameManager* Run() { return GameManager::instance; }

}  // namespace

bool Potion(EnemyObject& enemy, engine::Vector3 localPosition) {
    GameManager* run = Run();
    EnemyItemObj* potion = run != nullptr ? Place(run->EnemyPotionObjOn(), enemy, localPosition, 5) : nullptr;
    if (potion != nullptr) potion->MoveRight(5);
    return potion != nullptr;
}

bool Orb(EnemyObject& enemy, engine::Vector3 localPosition, int value) {
    GameManager* run = Run();
    EnemyItemObj* orb = run != nullptr ? Place(run->EnemyExpObjOn(), enemy, localPosition, value) : nullptr;
    if (orb != nullptr) orb->MoveRight(7);
    return orb != nullptr;
}

bool Coin(EnemyObject& enemy, engine::Vector3 localPosition, int value, bool bossDrop, engine::Vector2 force) {
    GameManager* run = Run();
    EnemyItemObj* coin = run != nullptr ? Place(run->EnemyGoldObjOn(), enemy, localPosition, value) : nullptr;
    if (coin == nullptr) return false;
    // Written when false too, so that a reused coin does not keep a true left by BossCoin.
    coin->bossDrop = bossDrop;
    coin->MoveRight(force.x, force.y);
    return true;
}

int CoinValue() {
    const GameManager* run = Run();
    // Outside infinite mode, or without its table, a coin is worth 1.
    if (run == nullptr || LoginManager::stageMode != StageMode::INFINITE || run->infiniteModeData == nullptr) return 1;
    const InfiniteModeData* row = InfiniteModeData::LevelRow(*run->infiniteModeData, run->infiniteLevel);
    return row != nullptr ? row->enemyItemValue : 1;
}

bool Scroll(EnemyObject& enemy, engine::Vector3 localPosition, engine::Vector2 force) {
    GameManager* run = Run();
    EnemyItemObj* scroll = run != nullptr ? Place(run->EnemyScrollObjOn(), enemy, localPosition, 1) : nullptr;
    if (scroll == nullptr) return false;
    // The type is set before the throw starts.
    scroll->SetEnemyItemType(EnemyItemObj::EnemyItemType::SCROLL);
    scroll->MoveRight(force.x, force.y);
    return true;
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
    // The callback may be unset. The counts are passed by position, so their order must stay
    // potions, orbs, coins, scrolls.
    if (run != nullptr && run->onEnemyKilled) run->onEnemyKilled(enemy, {drops.potions, drops.orbs, drops.coins, drops.scrolls});
}

}  // namespace enemydrops
