#pragma once
#include "engine/Component.h"

namespace engine {
class Animator;
class CircleCollider2D;
class Collider2D;
class ParticleSystem;
}  // namespace engine

// The fire shock's area: every enemy entering it while it is shown is hit and may burn.
class FireImpactBuffEffectObj : public engine::Component {
public:
    static constexpr int kFireDebuff = 1;

    int atk = 0;
    // Percent: the burn chance.
    int chance = 0;
    engine::Animator* animator = nullptr;
    engine::Animator* animator_sub1 = nullptr;
    engine::Animator* animator_sub2 = nullptr;
    engine::ParticleSystem* particleEffect = nullptr;
    engine::CircleCollider2D* hitCollider = nullptr;
    // Percent of extra damage, and points added to the burn chance.
    float powerUp = 0;
    int debuffUp = 0;

    void Init(int attack, int burnChance) {
        atk = attack;
        chance = burnChance;
    }
    void EffectOn();
    // A clip event of the shock picture.
    void AnimationEnd() {}
    int GetHitAtk() const { return atk + static_cast<int>(powerUp * static_cast<float>(atk) / 100.0f); }
    void Upgrade(float up, int debuff) {
        powerUp = up;
        debuffUp = debuff;
    }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
