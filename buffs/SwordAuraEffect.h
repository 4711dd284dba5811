#pragma once
#include "engine/Component.h"

// One aura picture: it slides forward from the sword and goes at its range. It deals no damage.
class SwordAuraEffect : public engine::Component {
public:
    static constexpr float kStartX = 1;
    static constexpr float kSpeed = 10;

    bool effectOn = false;
    // The local x at which the aura ends.
    float range = 0;

    void EffectOn(bool on, float endX, int overlap);
    void EffectOff();
    void Update() override;
};
