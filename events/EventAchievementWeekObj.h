#pragma once
#include "events/EventMissionObj.h"

#include <memory>
#include <string>

namespace engine {
class UISprite;
}

class EventAchievementWeekData;
class EventAchievementWeekUI;

// One mission of the seven-day event on its day's tab, paying event experience and jewels.
class EventAchievementWeekObj : public EventMissionObj {
public:
    EventAchievementWeekUI* eventAchievementWeekUI = nullptr;
    std::shared_ptr<EventAchievementWeekData> data;
    engine::UISprite* expIconSprite = nullptr;
    engine::UILabel* expLabel = nullptr;
    engine::UISprite* jewelIconSprite = nullptr;
    engine::UILabel* jewelLabel = nullptr;

    void SetData(std::shared_ptr<EventAchievementWeekData> row, const std::string& expIcon);
    void GetButtonClick() override;
    int GetDay() const;
};
