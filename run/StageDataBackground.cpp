#include "run/StageData.h"

#include "online/TimeServer.h"

int StageData::GetSpecialBackgroundIndex() const {
    if (mapType != MapType::DAILY && mapType != MapType::SCROLL) return backgroundIndex;
    const engine::DateTime now =
        TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::MinValue();
    const auto days = static_cast<int64_t>((now - engine::DateTime::Of(2023, 5, 23, 5, 0, 0)).TotalDays());
    // Before the fixed day (a clock not yet fetched) counts as its first day.
    return static_cast<int>((days < 0 ? 0 : days) % 5) + 1;
}
