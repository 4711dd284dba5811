#pragma once
#include "engine/Component.h"

namespace engine {
class UISprite;
}

// Stretches a UI sprite with the screen: by the scale, or by the canvas's growth in points.
class SpriteResolutionSize : public engine::Component {
public:
    engine::UISprite* sprite = nullptr;
    int sceneType = 0;
    // 0 width and height, 1 width only, 2 height only, any other value neither.
    int resizeType = 0;
    // The sprite's size when the component was made.
    int baseWidth = 0;
    int baseHeight = 0;
    // Grow by as many points as the canvas does instead of scaling.
    bool addSize = false;

    void Awake() override;
    void SetSize();
};
