/*
 * Slides the picture along local x from `kStartX` to `range`, then switches its own object off;
 * EffectOn puts it back at the start, so a call in mid-flight begins the slide again.
 */
#include "buffs/SwordAuraEffect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void SwordAuraEffect::EffectOn(bool on, float endX, int overlap) {
    effectOn = on;
    range = endX;
    // Three stacks give a scale of 1.6.
    const float scale = 1 + 0.2f * static_cast<float>(overlap);
    transform().SetLocalPosition({kStartX, 0, 0});
    transform().SetLocalScale({scale, scale, scale});
}

void SwordAuraEffect::EffectOff() { gameObject()->SetActive(false); }

void SwordAuraEffect::Update() {
    if (!effectOn) return;
    engine::Vector3 at = transform().localPosition();
    at.x += kSpeed * engine::Time::deltaTime();
    transform().SetLocalPosition(at);
    if (at.x < range) return;
    effectOn = false;
    EffectOff();
}
