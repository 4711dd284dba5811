/*
 * Ties the clip's EffectEnd event to the hand-back; without an owner the event does nothing.
 */
#include "buffs/DeathEffectObj.h"

#include "buffs/StageBuffEffectObject.h"

void DeathEffectObj::Awake() { RegisterAnimationEvent("EffectEnd", [this] { EffectEnd(); }); }

void DeathEffectObj::EffectEnd() {
    if (owner != nullptr) owner->BuffEnd(gameObject());
}
