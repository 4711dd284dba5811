#pragma once
#include "character/AttackEffectObject.h"
#include "engine/Math.h"

#include <cstddef>
#include <vector>

class CharacterObject;
class EnemyCollideSensor;
class SmallSlimeBoss;

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class ParticleSystem;
}  // namespace engine

// What the character's hit boxes share when they touch something.
namespace playerhit {

inline constexpr int kDamageTypeNone = 0;
inline constexpr int kDamageTypeCritical = 1;
inline constexpr int kSoundCritical = 31;

bool IsEnemyTag(const engine::GameObject& object);
EnemyCollideSensor* SensorOf(engine::Collider2D* collider);
// The push for the enemy: ground or air knock-back, the horizontal part scaled.
engine::Vector2 Knockback(const AttackEffectObject& box, const EnemyCollideSensor& sensor, float xFactor);
// The first-contact visuals of an activation, played where the collider is.
void PlayHitEffects(AttackEffectObject& box, engine::Collider2D* collider, CharacterObject* character,
                    float shakeTime, float shakeStrength);
// The slime boss part a collider stands for: the part its sensor links, or, without a sensor,
// the part it belongs to.
SmallSlimeBoss* SlimePartOf(engine::Collider2D* collider);
// Hands a block its hit; false when the collider is no block.
bool HitBlock(engine::Collider2D* collider, float power);
// The power of each MULTI1 hit, or a negative value without the buff.
float Multi1Power(const CharacterObject* character, float power, float criticalFactor);
void PlaySound(const CharacterObject* character, int index);
void MoveUnderParent(engine::GameObject* effect, const AttackEffectObject& box);
engine::GameObject* EnemyObjectOf(const EnemyCollideSensor& sensor);
// Sub skills answer melee and jump-melee hits.
void TriggerSubSkills(CharacterObject* character, AttackEffectObject::AttackType attackType);
void FireDeath(CharacterObject* character, const EnemyCollideSensor& sensor);
// The usable slots of a hit box's spark, slash and slash-animator arrays.
size_t SlashSlots(const std::vector<engine::GameObject*>& slash, const std::vector<engine::Animator*>& animator,
                  const std::vector<engine::ParticleSystem*>& spark);
// One slot's hit visual a little ahead of and above origin: the spark played, the slash turned to
// a random angle and its animation started over.
void PlaySlashSlot(const std::vector<engine::GameObject*>& slash, const std::vector<engine::Animator*>& animator,
                   const std::vector<engine::ParticleSystem*>& spark, size_t slot, engine::Vector3 origin);

}  // namespace playerhit
