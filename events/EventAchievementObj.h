#pragma once
#include "events/EventMissionObj.h"

#include <memory>
#include <string>

namespace engine {
class UISprite;
}

class EventAchievementUI;

// One coin event mission on its panel, paying the coins it shows.
class EventAchievementObj : public EventMissionObj {
public:
    EventAchievementUI* eventAchievementUI = nullptr;
    std::shared_ptr<EventAchievementData> data;
    engine::UISprite* coinIconSprite = nullptr;
    engine::UILabel* coinLabel = nullptr;

    void SetData(std::shared_ptr<EventAchievementData> row, const std::string& coinIcon);
    void GetButtonClick() override;
};
