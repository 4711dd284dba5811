#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

namespace engine {
class ParticleSystem;
}

// The second revival buff; the character also shows its particles after any revival.
class Revival2BuffEffectObj : public EquipmentBuffEffectObject {
public:
    engine::ParticleSystem* particleEffect = nullptr;

    void BuffEffect() override {}
    void BuffEnd() override {}
};
