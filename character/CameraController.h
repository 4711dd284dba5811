#pragma once
#include "engine/Component.h"

// The keyboard demo's camera: it follows its target smoothly from a little above.
class CameraController : public engine::Component {
public:
    engine::GameObject* Target = nullptr;
    int Smoothvalue = 2;
    float PosY = 1;

    void Update() override;
};
