#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"

#include <string>
#include <string_view>

// The server clock: the back end's time, carried forward on the engine's unscaled clock between
// answers. Only the clock and the date-text helpers are here yet; loading the time from the back
// end comes with the start-up and account services.
class TimeServer : public engine::Component {
public:
    static TimeServer* instance;
    static TimeServer* s_instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    // The server clock now. Before the first answer (or without a clock object) it is the device's
    // universal time plus the nine hours the server keeps.
    static engine::DateTime GetServerTime();
    // Takes a time the back end answered; the clock runs on from it.
    void SetServerTime(engine::DateTime serverNow);

    // Year, month, day, hour, minute and second without leading zeros, joined by "_".
    static std::string GetDateTimeString(engine::DateTime date);
    // The first six "_" fields as a date; throws std::invalid_argument for fewer fields, a field
    // that is no number or an impossible date.
    static engine::DateTime GetDateTimeByString(std::string_view text);

private:
    bool loaded = false;
    engine::DateTime baseTime;
    int64_t baseTicks = 0;
};
