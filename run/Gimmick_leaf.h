#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

// The falling leaf: it sways down from the top right and heals the character who catches it;
// on the bottom ground it lies and can still be caught.
class Gimmick_leaf : public engine::Component {
public:
    bool moveOn = false;
    // Swayed at five times this speed.
    float moveX = 0;
    float moveDown = 0;
    float moveDownMax = 0;
    float moveDownAccel = 0;
    // Tenths of a percent of the maximum life.
    int heal = 0;
    engine::RoutineHandle moveDownDoroutine;
    int moveAudioNum = -1;
    bool inCamera = false;

    void StartMove();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    engine::Routine MoveDown();
};
