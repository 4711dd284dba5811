#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

class VitalAttackEffectObj;

namespace engine {
class CircleCollider2D;
class Collider2D;
}  // namespace engine

// One explosion of a critical hit: shown for a moment at the struck enemy, hitting every enemy
// that enters it meanwhile.
class AttackExplosionEffectObj : public engine::Component {
public:
    static constexpr int kSound = 72;
    static constexpr float kShown = 0.4f;

    int atk = 0;
    VitalAttackEffectObj* vitalAttackEffectObj = nullptr;
    engine::CircleCollider2D* hitCollider = nullptr;

    void Init(int attack) { atk = attack; }
    void EffectOn();
    int GetHitAtk() const { return atk; }
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Routine BuffDuration(float cooltime);
};
