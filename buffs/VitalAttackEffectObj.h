#pragma once
#include "engine/Component.h"

#include <vector>

namespace engine {
class Animator;
}

// One line of the critical explosion's picture.
class VitalAttackLineEffectObj : public engine::Component {
public:
    engine::Animator* animator1 = nullptr;
    engine::Animator* animator2 = nullptr;

    void EffectOn();
};

// The critical explosion's picture; its lines are played by the clip's own events.
class VitalAttackEffectObj : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    std::vector<VitalAttackLineEffectObj*> lineEffects;

    void EffectOn();
    void LineEffectOn(int index);
};
