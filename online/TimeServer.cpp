#include "online/TimeServer.h"

#include "data/Cell.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"

#include <fmt/format.h>

#include <stdexcept>

TimeServer* TimeServer::instance = nullptr;

namespace {
constexpr engine::TimeSpan kServerOffset = engine::TimeSpan(9 * engine::TimeSpan::kTicksPerHour);
}

void TimeServer::Awake() { engine::ClaimInstance(instance, this); }

void TimeServer::OnDestroy() { engine::ReleaseInstance(instance, this); }

engine::DateTime TimeServer::GetServerTime() {
    if (instance == nullptr || !instance->loaded) return engine::DateTime::UtcNow() + kServerOffset;
    // Engine ticks are nanoseconds, dates count 100 ns.
    const int64_t elapsed = (engine::Time::UnscaledTicks() - instance->baseTicks) / 100;
    return instance->baseTime + engine::TimeSpan(elapsed);
}

void TimeServer::SetServerTime(engine::DateTime serverNow) {
    baseTime = serverNow;
    baseTicks = engine::Time::UnscaledTicks();
    loaded = true;
}

std::string TimeServer::GetDateTimeString(engine::DateTime date) {
    return fmt::format("{}_{}_{}_{}_{}_{}", date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(),
                       date.Second());
}

engine::DateTime TimeServer::GetDateTimeByString(std::string_view text) {
    const auto fields = Cell::Split(text, '_');
    if (fields.size() < 6) throw std::invalid_argument("'" + std::string(text) + "' is not a date text");
    int parts[6];
    for (int i = 0; i < 6; ++i) parts[i] = Cell::ParseInt(fields[i]);
    const auto date = engine::DateTime::Make(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    if (!date) throw std::invalid_argument("'" + std::string(text) + "' is not a possible date");
    return *date;
}
