#pragma once
#include "events/EventAchievementData.h"

#include <string>

// One mission of a seven-day event, on its day.
class EventAchievementWeekData {
public:
    int uid = 0;
    int index = 0;
    std::string name;
    std::string explain;
    EventAchievementData::ClearCondition clearCondition = EventAchievementData::ClearCondition::NONE;
    int count = 0;
    int clearCoin = 0;
    int clearJewel = 0;
    int day = 0;
};
