#pragma once
#include "engine/Component.h"

namespace engine {
class UILabel;
}

// Shows a smoothed frame time and frame rate on a label.
class FPSDisplay : public engine::Component {
public:
    engine::UILabel* fpsLabel = nullptr;
    // Seconds, smoothed over the frames.
    float deltaTime = 0;

    void Update() override;
};
