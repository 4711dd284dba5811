#pragma once
#include "buffs/StageBuffEffectObject.h"

namespace engine {
class Animator;
}

// The fire element: on an enemy it burns, one element hit every `delay` seconds while it lasts.
class ElementFireBuffObj : public StageBuffEffectObject {
public:
    engine::Animator* animator_1 = nullptr;
    engine::Animator* animator_2 = nullptr;
    engine::Animator* animator_3 = nullptr;

    void SetBuffOn() override;
    void BuffEffect() override;
    void BuffEnd() override {}
};
