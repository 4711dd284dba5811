#pragma once
#include "buffs/StageBuffEffectObject.h"

namespace engine {
class Animator;
}

// The ice element: it freezes the enemy for its time (a boss for a tenth of a second, with one
// element hit), and thaws it at the end.
class ElementIceBuffObj : public StageBuffEffectObject {
public:
    static constexpr float kBossFreeze = 0.1f;
    static constexpr float kBossScale = 0.6f;

    // The ice shell, and the ice inside it.
    engine::Animator* animator_1 = nullptr;
    engine::Animator* animator_2 = nullptr;

    void SetBuffOn() override;
    void BuffEffect() override;
    void BuffEnd() override;
};
