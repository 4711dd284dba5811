#pragma once
#include "engine/Component.h"

namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

class EventAchievementWeekUI;

// One day's tab of the seven-day panel, locked until the event reaches its day.
class EventAchievementWeekTapButton : public engine::Component {
public:
    EventAchievementWeekUI* eventAchievementWeekUI = nullptr;
    int day = 0;
    engine::UIButton* button = nullptr;
    engine::UILabel* buttonLabel = nullptr;
    engine::GameObject* lockObj = nullptr;
    engine::GameObject* redDot = nullptr;
    bool unlock = false;

    // Binds or makes its parts and shows its day.
    void Init(EventAchievementWeekUI* owner, int tabDay);
    void ButtonClick();
    void SetUnlock(bool on);
    void SetSelect(bool selected);
    void SetRedDotOn(bool on);
};
