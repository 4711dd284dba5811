/*
 * Hides the effect's object when its animation raises the EffectEnd event.
 */
#include "character/DoubleJumpEffect.h"

#include "engine/GameObject.h"

void DoubleJumpEffect::Awake() {
    RegisterAnimationEvent("EffectEnd", [this](int) { EffectEnd(); });
}

void DoubleJumpEffect::EffectEnd() { gameObject()->SetActive(false); }
