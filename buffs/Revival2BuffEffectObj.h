#pragma once
#include "engine/Component.h"

namespace engine {
class CircleCollider2D;
class ParticleSystem;
}

// The burst of the revival and wing options: it pushes the ordinary enemies it touches away,
// without damage. The character also shows its particles after any revival.
class Revival2BuffEffectObj : public engine::Component {
public:
    // The push of an enemy on the ground, and of one in the air.
    static constexpr float kGroundPush = 20;
    static constexpr float kAirPush = 10;
    engine::ParticleSystem* particleEffect = nullptr;
    engine::CircleCollider2D* hitCollider = nullptr;

    // Shows the burst and plays its particles.
    void Burst();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
