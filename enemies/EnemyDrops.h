#pragma once
#include "engine/Math.h"

class EnemyObject;
class GameManager;

namespace engine {
class Component;
}

// Where an enemy's death meets the run: the drops it throws and the run's reaction to a kill.
namespace enemydrops {

struct Drops {
    int potions = 0;
    int orbs = 0;
    int coins = 0;
    int scrolls = 0;
};

// Each answers whether its drop was placed: a run whose pool gives none places nothing.
bool Potion(EnemyObject& enemy, engine::Vector3 localPosition);
bool Orb(EnemyObject& enemy, engine::Vector3 localPosition, int value);
bool Coin(EnemyObject& enemy, engine::Vector3 localPosition, int value, bool bossDrop, engine::Vector2 force);
bool Scroll(EnemyObject& enemy, engine::Vector3 localPosition, engine::Vector2 force);
// What a dropped coin is worth: 1, and in infinite mode the current level row's item value (the
// last row's past the table).
int CoinValue();
// A coin that adds no gold when picked up, thrown beside a scene object (the goblin's chest).
void BossCoin(engine::Component& owner, engine::Vector3 localPosition, engine::Vector2 force);
// The run's kill buffs and death effect.
void EnemyDead(GameManager& run, EnemyObject& enemy);
// Tells the run what the enemy dropped.
void Report(const EnemyObject& enemy, const Drops& drops);

}  // namespace enemydrops
