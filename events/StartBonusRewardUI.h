#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"

namespace engine {
class UIButton;
class UISprite;
}  // namespace engine

class StartBonusUI;
class Timer;

// The start bonus's waiting page: a gift box and a countdown to the end of the wait, then the claim.
class StartBonusRewardUI : public engine::Component {
public:
    StartBonusUI* startBonusUI = nullptr;
    engine::UISprite* boxSprite = nullptr;
    Timer* endTimer = nullptr;
    engine::UIButton* getButton = nullptr;
    engine::UISprite* getButtonSprite = nullptr;
    bool getItem = false;
    bool timerEnd = false;

    void Awake() override;
    void SetTimer(engine::DateTime end);
    void TimerEnd();
    void GetButtonClick();
};
