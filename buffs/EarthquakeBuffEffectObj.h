#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
}  // namespace engine

// The ground quake: by chance it shows, shakes the camera and, while shown, hits every enemy
// entering it and throws the ordinary ones up.
class EarthquakeBuffEffectObj : public engine::Component {
public:
    static constexpr float kShown = 0.2f;
    static constexpr float kShakeSeconds = 0.8f;
    static constexpr float kShakeStrength = 0.35f;
    static constexpr float kThrowUp = 8;

    int atk = 0;
    int chance = 0;
    engine::GameObject* spriteObj = nullptr;
    engine::Animator* animator = nullptr;
    // A quake is running.
    bool buffActive = false;

    void Init(int attack, int quakeChance) {
        atk = attack;
        chance = quakeChance;
        buffActive = false;
    }
    void EffectOn();
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Routine BuffDuration(float cooltime);
};
