#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

class CharacterObject;

namespace engine {
class ParticleSystem;
}

// A pooled particle effect of the character: played where a hit lands, handed back to the
// character's pool when its time is up.
class EffectObj : public engine::Component {
public:
    engine::ParticleSystem* particleObj = nullptr;
    CharacterObject* character = nullptr;

    void Awake() override;
    void Init(CharacterObject* owner) { character = owner; }
    void PlayParticle();
    // Waits, then goes back to the character's pool switched off.
    engine::Routine OffTimer(float seconds);
};
