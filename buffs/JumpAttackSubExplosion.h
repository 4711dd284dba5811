#pragma once
#include "engine/Component.h"

class JumpAttackSubObj;

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

// A bomb's blast: every enemy entering it while it is shown is hit once.
class JumpAttackSubExplosion : public engine::Component {
public:
    int atk = 0;
    JumpAttackSubObj* jumpAttackSubObj = nullptr;
    engine::ParticleSystem* explosionEffect = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
