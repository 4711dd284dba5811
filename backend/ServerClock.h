#pragma once
#include "backend/Types.h"

#include <functional>

namespace backend {

// The back end's clock: a settable start that advances with a source of unscaled seconds (the
// engine's unscaled virtual clock in the game), so a play gives the same times every run.
class ServerClock {
public:
    using Source = std::function<double()>;

    // 2027-01-05 03:00:00 UTC, a Tuesday, 12:00 on the game's clock; the sample schedules run then.
    static constexpr UtcMillis kSampleStart = 1799118000000;

    // Without a source the clock stands at its start until SetNow moves it.
    explicit ServerClock(Source unscaledSeconds = {}, UtcMillis start = kSampleStart);

    // The engine's unscaled virtual clock, the source of the game's back end.
    static double EngineUnscaledSeconds();

    UtcMillis Now() const;
    void SetNow(UtcMillis now);
    void SetSource(Source unscaledSeconds);

private:
    double SourceSeconds() const;

    Source source;
    UtcMillis base;
    double sourceAtBase;
};

}  // namespace backend
