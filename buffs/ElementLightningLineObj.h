#pragma once
#include "engine/Component.h"

namespace engine {
class Animator;
}

// The bolt drawn between two strikes of a chain lightning.
class ElementLightningLineObj : public engine::Component {
public:
    engine::Animator* lineAnimator1 = nullptr;
    engine::Animator* lineAnimator2 = nullptr;

    void AnimationOn();
};
