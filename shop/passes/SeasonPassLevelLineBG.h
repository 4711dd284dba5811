#pragma once
#include "engine/Component.h"

namespace engine {
class UISprite;
}

// The band behind the reached levels of the season pass tracks.
class SeasonPassLevelLineBG : public engine::Component {
public:
    void Awake() override { Bind(); }
    void SetLevel(int level);

    engine::UISprite *centerLineSprite = nullptr, *passBgSprite = nullptr, *passBgSprite2 = nullptr,
                     *freeBgSprite = nullptr, *freeBgSprite2 = nullptr;

private:
    void Bind();
    bool bound = false;
};
