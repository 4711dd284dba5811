#pragma once
#include "engine/Component.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class ParticleSystem;
}  // namespace engine

// An element shock's area around the character: every enemy entering it while it is shown is hit,
// knocked back (14 on the ground, 7 in the air) and may take the element.
class ImpactAreaObj : public engine::Component {
public:
    int atk = 0;
    // Percent: the element chance.
    int chance = 0;
    engine::ParticleSystem* particleEffect = nullptr;
    engine::CircleCollider2D* hitCollider = nullptr;
    // Percent of extra damage, and points added to the element chance.
    float powerUp = 0;
    int debuffUp = 0;

    void Init(int attack, int elementChance) {
        atk = attack;
        chance = elementChance;
    }
    int GetHitAtk() const { return atk + static_cast<int>(powerUp * static_cast<float>(atk) / 100.0f); }
    void Upgrade(float up, int debuff) {
        powerUp = up;
        debuffUp = debuff;
    }
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    virtual int ElementDebuff() const = 0;
    virtual bool Criticals() const { return true; }
};
