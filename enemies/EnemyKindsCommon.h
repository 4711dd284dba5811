#pragma once
#include "engine/Routine.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
class Transform;
}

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
// The three attack clips back at their own speed.
void ResetAttackSpeeds(EnemyObject& enemy);
// Adds one kill of a kind to the profile's achievement counters.
void CountKill(int killCondition);
void PlaySound(int number);
// A body's constraints, set only when they change: setting them recomputes its mass.
void Constrain(engine::Rigidbody2D* body, engine::Rigidbody2D::Constraints constraints);
// One turn onto the back, a frame a step: the body rises and swings through -90 to -180 degrees,
// moving `slide` per turn rate sideways (left, then right) and `rise` up, and ends upside down at
// (0, 0.8). `ease` pulls the first quarter's overshoot back as the turn-over of the enemy base does.
engine::Routine TurnBody(engine::Transform& body, float speed, float slide, float rise, bool ease);

}  // namespace enemykinds
