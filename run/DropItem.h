#pragma once
#include "run/StageItemObject.h"

// The gold coin a breaking gimmick throws: it flies on its own arc and is collected like a coin.
class DropItem : public StageItemObject {
public:
    engine::Animator* effectAnimator = nullptr;
    float moveSpeedX = 0;
    float moveSpeedY = 0;
    float accelSpeedY = 0;

    void Awake() override;
    // The flight while moveOn: its speeds, then the fall's change of moveSpeedY; gone below y -8.
    void FixedUpdate() override;
    void SetSpeed(float speedX, float speedY, float accelY);
    void GetItem() override;
};
