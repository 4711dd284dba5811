#pragma once
#include "engine/Component.h"

namespace engine {
class ParticleSystem;
}

// An enemy's death burst: plays where the run puts it and hands itself back to the run's pool
// once its particles have stopped.
class EnemyDeadEffect : public engine::Component {
public:
    engine::ParticleSystem* particle = nullptr;

    void Awake() override;
    void EffectOn();

private:
    void Stopped();
    bool listening = false;
};
