#pragma once
#include "engine/Component.h"

namespace engine {
class ParticleSystem;
}

// The bonus box: flies right to left across the screen, bobbing; the character that touches it
// before it leaves the screen has caught one box for the run's end.
class Gimmick_bonusBox : public engine::Component {
public:
    engine::ParticleSystem* effectParticle = nullptr;
    float speedX = 0;
    float speedY = 0;
    float nowSpeedY = 0;
    float accelSpeedY = 0;
    bool moveOn = false;
    int moveAudioNum = -1;
    bool inCamera = false;

    // The speeds of the "bonusBoxSpeed" setting, in thousandths.
    void SetSpeed();
    void MoveStart();
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};
