/*
 * Registers an EffectEnd handler that deactivates its own game object.
 */
#include "character/HitSlash.h"

#include "engine/GameObject.h"

void HitSlash::Awake() {
    RegisterAnimationEvent("EffectEnd", [this](int) { gameObject()->SetActive(false); });
}
