/*
 * Turns a trigger contact with an enemy into a hit worth the character's dash attack, without the
 * skill bonus, and then plays a slash at this object's position. The damage is dealt first, so a
 * missing slash set costs the picture but not the hit.
 */
#include "character/JumpItemEffect.h"

#include "character/CharacterObject.h"
#include "character/PlayerHit.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace {
constexpr engine::Vector2 kJumpItemKnockback{18, 6};
}  // namespace

void JumpItemEffect::Start() { effectN = 0; }

void JumpItemEffect::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !characterObject || other->gameObject()->tag != "Enemy") return;
    EnemyCollideSensor* sensor = playerhit::SensorOf(other);
    if (!sensor) return;
    sensor->PlayerAttacked(static_cast<float>(characterObject->GetDashAtk()), AttackEffectObject::AttackType::DASH,
                           playerhit::kDamageTypeNone, 1, false, false, -1, kJumpItemKnockback);
    const size_t slots = playerhit::SlashSlots(slashObj, slashAnimator, hitEffect);
    if (slots == 0) return;
    // An index past the available slots falls back to the first.
    if (static_cast<size_t>(effectN) >= slots) effectN = 0;
    // The slot is not advanced: every hit replays the same one.
    playerhit::PlaySlashSlot(slashObj, slashAnimator, hitEffect, static_cast<size_t>(effectN),
                             transform().position());
}
