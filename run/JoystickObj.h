#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// An on-screen stick: while dragged, its knob follows the pointer's direction from the rest
// place, up to its radius. Nothing in the game reads it yet.
class JoystickObj : public engine::Component {
public:
    static inline JoystickObj* instance = nullptr;

    engine::GameObject* stickObj = nullptr;
    engine::Vector2 position;
    bool dragOn = false;
    engine::Vector2 stickVector;
    float radius = 70;
    float moveSpeed = 0;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void DragOn();
    void DragOff();
};
