#pragma once
#include "buffs/StageBuffEffectObject.h"

#include <string>
#include <vector>

class UpperSubObj;

namespace engine {
class ParticleSystem;
}

// The upper attack's ground wave: the rising jump attack sends a wave along the ground that ends
// on the first enemy it meets, at most once a cool-down; it also launches the ground crush.
class UpperSubBuffObj : public StageBuffEffectObject {
public:
    static constexpr int kSound = 64;
    // Waves made of `wavePrefab` for the run that are idle.
    std::vector<UpperSubObj*> unusedUpperSubObj;
    std::string wavePrefab;
    engine::ParticleSystem* effect = nullptr;

    // Fired by the attack only, never by the frame.
    void Update() override {}
    void BuffEffect() override;
    void BuffEnd() override {}
    void DisableUpperSubObj(UpperSubObj* wave);

private:
    UpperSubObj* TakeWave();
};
