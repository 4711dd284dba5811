#include "run/StageData.h"

#include "online/TimeServer.h"

int StageData::GetSpecialBackgroundIndex() const {
    return GetSpecialBackgroundIndex(TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime()
                                                                     : engine::DateTime::MinValue());
}

int StageData::GetSpecialBackgroundIndex(engine::DateTime now) const {
    if (mapType != MapType::DAILY && mapType != MapType::SCROLL) return backgroundIndex;
    const int64_t days = DaysSinceCycleStart(now);
    // Before the fixed day (a clock not yet fetched) counts as its first day.
    return static_cast<int>((days < 0 ? 0 : days) % 5) + 1;
}
