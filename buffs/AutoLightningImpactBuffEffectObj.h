#pragma once
#include "engine/Component.h"

class EnemyObject;

namespace engine {
class CircleCollider2D;
class Collider2D;
class GameObject;
class ParticleSystem;
}  // namespace engine

// The lightning burst's area: it hits every enemy entering it while it is shown, may shock them,
// and starts a chain lightning from the first enemy it shocks.
class AutoLightningImpactBuffEffectObj : public engine::Component {
public:
    static constexpr int kLightningDebuff = 3;
    static constexpr int kLightningRow = 3;

    int atk = 0;
    // Percent: the shock chance.
    int chance = 0;
    engine::ParticleSystem* particleEffect = nullptr;
    engine::CircleCollider2D* hitCollider = nullptr;
    int debuffUp = 0;
    // The chain lightning's holder, which strikes where the enemies are.
    engine::GameObject* lightnigObj = nullptr;
    // This burst has started its chain.
    bool electricOn = false;

    // Takes the holder to the stage root, where the enemies are.
    void Init(int attack, int shockChance);
    void EffectOn();
    void ElectricTarget(EnemyObject& target);
    void Upgrade(int debuff) { debuffUp = debuff; }
    int GetHitAtk() const { return atk; }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
