#pragma once
#include "engine/Math.h"

#include <string_view>

class CharacterObject;
class EnemyCollideSensor;
class EnemyObject;

namespace engine {
class Animator;
class Collider2D;
class GameObject;
}  // namespace engine

// What the buffs' extra hits and visuals share: the run's character and roots, the enemy behind a
// collider, the hit through an enemy's body sensor, and clips and sounds that may be missing.
namespace buffhits {

CharacterObject* Character();
// The stage root's object (moves with the stage), or none outside a run.
engine::GameObject* StageRootObject();
// The scene's object root (stands still), or none outside a run.
engine::GameObject* ObjectRoot();
engine::GameObject* EnemyRootObject();
EnemyObject* EnemyOf(engine::GameObject* object);
// Puts the object under that root keeping its place; no root leaves it where it is.
void MoveUnder(engine::GameObject& object, engine::GameObject* root);
bool IsEnemyTag(const engine::GameObject& object);
// The layer of the hit areas of the balls and the flying swords and blades. They strike enemy
// bodies alone (the bosses' lie on the default layer, the others' on their own), so their row
// leaves out the character's parts, the enemies' feet and sensors, the drops and each other: each
// of those would make a contact at every step that none of them reads.
constexpr int kPieceLayer = 20;
// Sets the row of kPieceLayer; a row already so costs nothing.
void QuietPieceLayer();
// The mask of the layers an enemy body lies on, for queries that look for enemies alone.
int EnemyBodyLayers();
// The enemy body sensor of an "Enemy" or "Boss" collider with an enemy behind it, or none.
EnemyCollideSensor* EnemySensorOf(engine::Collider2D* collider);
// One extra hit: attack type ADDITIONAL, the character's critical roll as damage type and
// multiplier, one hit, damage only, no knock-back.
void ExtraHit(EnemyCollideSensor& sensor, float damage, bool magic, int debuffUid);
// An equipment strike's hit: as an extra hit, but of attack type NONE and with its knock-back.
void StrikeHit(EnemyCollideSensor& sensor, float damage, bool magic, int debuffUid, engine::Vector2 knockback);
// The launch damage of a thrown piece: the additional attack of that power times the whole-number
// quotient of (throwing bonus + 100) / 100, so a bonus below 100 adds nothing.
int ThrowingAttack(const CharacterObject& character, int power);
// The run holds the stage buff of that uid.
bool RunOwns(const CharacterObject& character, int uid);
// Tells the run the stage buff of that uid fired a projectile, and what it fired.
void ReportShot(int buffUid, const char* what);
// An element of the character's landed: its sub skills hear of it and its meteor shower fires.
void UseElement(CharacterObject& character);
// Starts the chain lightning its holder carries on that enemy, shown at `at`, with the power and
// count of the lightning stage buff's row; false when any of them is missing.
bool StartChain(engine::GameObject& holder, EnemyObject& enemy, engine::Vector3 at);
// The three element damage numbers.
constexpr int kFireDamage = 2;
constexpr int kIceDamage = 3;
constexpr int kLightningDamage = 4;
void Play(engine::Animator* animator, std::string_view clip);
void PlaySound(int number);

}  // namespace buffhits
