#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

class EnemyObject;

// The sandstorm: it sweeps across the stage for a while, lifting the character up and holding it
// aloft while it stays inside, and overturning and pushing the ordinary enemies it catches.
class Gimmick_sandstorm : public engine::Component {
public:
    bool moveOn = false;
    // Moved at five times this speed.
    float moveX = 0;
    float duration = 0;
    float jumpForce = 12;
    engine::Vector2 force{-3, 1};
    engine::GameObject* dustEffect = nullptr;
    std::vector<engine::Handle<EnemyObject>> hitEnemy;
    float lastHitTime = 0;
    bool hitOn = false;
    bool debuffOn = false;
    int moveAudioNum = -1;
    bool inCamera = false;
    engine::RoutineHandle debuffCoroutine;

    void StartMove();
    // The caught enemies pushed every tenth of a second.
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    engine::Routine Move();
    engine::Routine Hold();
};
