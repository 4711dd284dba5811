#pragma once
#include "engine/Component.h"

namespace engine {
class Animator;
}

// The flames of a fire visual that content starts on its own.
class ElementFireObj : public engine::Component {
public:
    engine::Animator* animator_1 = nullptr;
    engine::Animator* animator_2 = nullptr;
    engine::Animator* animator_3 = nullptr;

    void EffectOn();
};
