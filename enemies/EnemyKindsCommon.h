#pragma once

class CharacterObject;
class EnemyObject;

// Small services the enemy kinds share.
namespace enemykinds {

// The run's character, or none.
CharacterObject* Character();
// The sight box from the row: size (width, height) at (-centre x, centre y).
void SizeSight(EnemyObject& enemy);
// The attack-range box from the row, likewise.
void SizeAttackRange(EnemyObject& enemy);
// Adds one kill of a kind to the profile's achievement counters.
void CountKill(int killCondition);
void PlaySound(int number);

}  // namespace enemykinds
