#include "enemies/EnemyDrops.h"

#include "enemies/EnemyObject.h"
#include "run/GameManager.h"

// The pooled drop objects and the run's kill reactions are the run's; until it has them an
// enemy's drops are counted and told, not thrown.
namespace enemydrops {

void Potion(EnemyObject&, engine::Vector3) {}
void Orb(EnemyObject&, engine::Vector3, int) {}
void Coin(EnemyObject&, engine::Vector3, bool, engine::Vector2) {}
void Scroll(EnemyObject&, engine::Vector3, engine::Vector2) {}
void BossCoin(engine::Component&, engine::Vector3, engine::Vector2) {}
void EnemyDead(GameManager&, EnemyObject&) {}

void Report(const EnemyObject& enemy, const Drops& drops) {
    GameManager* run = GameManager::instance;
    if (run != nullptr && run->onEnemyKilled) run->onEnemyKilled(enemy, {drops.potions, drops.orbs, drops.coins, drops.scrolls});
}

}  // namespace enemydrops
