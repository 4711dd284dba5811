#pragma once

class EnemyObject;

namespace engine {
class GameObject;
}

// Links an enemy template's parts to its enemy, by the child names every enemy template uses:
// "Body" (the body sensor tagged "Enemy", box collider and sprite), "Sight" and "AttackRange" (the
// range sensors, left out of the kinds that never read them, as the stand's and the sting's),
// "GroundCheck", "Front", "Feet" (the solid feet, which hold the enemy on the ground through every
// push and slide), "Bottom" (a solid part that pushes switch off; the ordinary kinds' templates
// have none), "BodyHit" (the body-contact box; where the template leaves its collider off, the
// body's box, the same box, serves it), "Attack0", "Attack1"... (hit boxes, placed where the
// template puts them) and "Warning" (the aim line with "Root/Line" and "Target"). Runs before the
// template wakes.
namespace enemyparts {

// The layer of the enemies' solid feet: they stand on the ground but pass the character and
// each other.
constexpr int kFeetLayer = 7;
// The layer of the range sensors: they look for the character's body alone, so they make no
// contacts with the ground, the blocks or the other enemies' parts.
constexpr int kSightLayer = 9;
// The layer of the ground sensors: they look for the ground and the blocks alone.
constexpr int kGroundSensorLayer = 10;
// The layer of the body sensors: every hit finds them, but the enemies' own feet, ground sensors,
// hit boxes and the other bodies do not.
constexpr int kBodyLayer = 12;
// The layer of the hit boxes and the shots the enemies carry: they look for the character and its
// decoys alone.
constexpr int kHitBoxLayer = 13;
// The layer of the body sensors that kick other enemies (the sliding sting's): they also meet the
// other bodies.
constexpr int kKickingBodyLayer = 14;
// The layer of the run's screen-wide sensors that watch for enemy bodies (the screen target, the
// first-appearance and the map enemy sensors): the enemies' feet, ground sensors and hit boxes
// pass them.
constexpr int kWatcherLayer = 16;

void Wire(EnemyObject& enemy, engine::GameObject* root);

}  // namespace enemyparts
