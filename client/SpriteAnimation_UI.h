#pragma once
#include "engine/Component.h"

#include <string>
#include <vector>

namespace engine {
class UISprite;
}

// Cycles a UI sprite through its names in bursts: every name on consecutive frames, then a rest of
// `delay` seconds on the last one. An empty name leaves the sprite as it is for that step.
class SpriteAnimation_UI : public engine::Component {
public:
    engine::UISprite* uISprite = nullptr;
    std::vector<std::string> spriteNames;
    bool animationOn = false;
    int aniCount = 0;
    int maxCount = 0;
    float delay = 0;
    float lastPlayTime = 0;

    // Without a sprite or names it switches itself off.
    void Start() override;
    void Update() override;
};
