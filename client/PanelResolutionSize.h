#pragma once
#include "engine/Component.h"

namespace engine {
class UIPanel;
class UIReuseGrid;
}  // namespace engine

// Stretches a clipping panel with the screen and keeps its grid at the panel's top left corner;
// a recycling grid also gets as many columns as now fit.
class PanelResolutionSize : public engine::Component {
public:
    engine::UIPanel* panel = nullptr;
    int sceneType = 0;
    // 0 width and height, 1 width only, 2 height only, any other value neither.
    int resizeType = 0;
    float baseWidth = 0, baseHeight = 0;
    float baseGridX = 0, baseGridY = 0;
    float baseReuseGridX = 0;
    float basePositionX = 0, basePositionY = 0;
    float baseOffsetY = 0;
    bool fixedGridPositionX = false;
    bool fixedGridPositionY = false;
    engine::GameObject* gridObj = nullptr;
    engine::UIReuseGrid* reusegridObj = nullptr;
    bool initEnd = false;

    void Awake() override { Init(); }
    // Takes the base values once and applies; later calls do nothing.
    void Init();
    void SetSize();
};
