#pragma once
#include "buffs/ImpactAreaObj.h"

namespace engine {
class Animator;
}

// The fire shock's area: it may burn what it hits.
class FireImpactBuffEffectObj : public ImpactAreaObj {
public:
    static constexpr int kFireDebuff = 1;

    engine::Animator* animator = nullptr;
    engine::Animator* animator_sub1 = nullptr;
    engine::Animator* animator_sub2 = nullptr;

    void EffectOn();
    // A clip event of the shock picture.
    void AnimationEnd() {}

private:
    int ElementDebuff() const override { return kFireDebuff; }
};
