#pragma once
#include "engine/DateTime.h"

#include <string>
#include <vector>

// The special random box of the shop that runs now, from title data.
class SBoxScheduleData {
public:
    std::string boxUid;
    std::string sBoxNum;
    engine::DateTime startDate;
    engine::DateTime endDate;
    std::vector<std::string> catalogArray;
    // The key item that opens the box; "-" for none.
    std::string key;
};
