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

void Potion(EnemyObject& enemy, engine::Vector3 localPosition);
void Orb(EnemyObject& enemy, engine::Vector3 localPosition, int value);
void Coin(EnemyObject& enemy, engine::Vector3 localPosition, bool bossDrop, engine::Vector2 force);
void Scroll(EnemyObject& enemy, engine::Vector3 localPosition, engine::Vector2 force);
// A coin that adds no gold when picked up, thrown beside a scene object (the goblin's chest).
void BossCoin(engine::Component& owner, engine::Vector3 localPosition, engine::Vector2 force);
// The run's kill buffs and death effect.
void EnemyDead(GameManager& run, EnemyObject& enemy);
// Tells the run what the enemy dropped.
void Report(const EnemyObject& enemy, const Drops& drops);

}  // namespace enemydrops
