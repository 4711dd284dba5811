#pragma once
#include "engine/Component.h"

#include <memory>

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class EventAchievementData;
class EventBingoMissionPopup;

// One of the day's bingo missions: its goal, the profile's bingo counter against it, the tickets it
// pays and its claim button (open 0, reached 1, claimed 2).
class EventBingoMissionObj : public engine::Component {
public:
    EventBingoMissionPopup* eventBingoMissionPopup = nullptr;
    engine::UISprite* rewardIcon = nullptr;
    engine::UILabel* rewardLabel = nullptr;
    engine::UILabel* explainLabel = nullptr;
    engine::UIProgressBar* progressBar = nullptr;
    engine::UILabel* progressLabel = nullptr;
    engine::UIButton* clearButton = nullptr;
    engine::GameObject* clearObj = nullptr;
    engine::GameObject* redDotObj = nullptr;
    std::shared_ptr<EventAchievementData> data;
    int rewardIndex = 0;
    int state = 0;
    int objIndex = 0;

    void SetData(int eventName, std::shared_ptr<EventAchievementData> row, int rowState);
    void Init();
    void SetRedDot(bool on);
    void ClearButtonClick();
    // Its parts under it, made when missing.
    void MakeParts();
};
