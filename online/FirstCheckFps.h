#pragma once
#include "engine/Component.h"

// Samples the frame rate during start-up; the lobby and the run choose 30 or 60 by it.
class FirstCheckFps : public engine::Component {
public:
    void Update() override;
    void CheckStart();
    void CheckFInish();

    bool check = false;
    float checkStartTime = 0;
    float deltaTime = 0;
    float fps = 0;
};
