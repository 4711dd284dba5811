#pragma once
#include "engine/Math.h"

#include <string>

class EnemyObject;

namespace engine {
class GameObject;
}

// Shots from an enemy's own pool: a spent projectile of its idle list first, else a new one of
// the data template with its hit box added.
namespace enemyshots {

enum class Kind { BULLET, THROWN };

// Parented beside the enemy at its place plus the muzzle offset, scale 1, switched on and on the
// used list; nullptr when the template makes nothing.
engine::GameObject* Take(EnemyObject& owner, const std::string& dataTemplate, Kind kind, engine::Vector3 muzzle);
// The flight along an attack angle in degrees: (-cos a, sin a, 0).
engine::Vector3 Direction(float degrees);
// The shot speed with the run's bullet speed buff.
float Speed(const EnemyObject& owner);

}  // namespace enemyshots
