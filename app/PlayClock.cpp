/*
 * Ties one play to the embedded back end's clock: construction lets the wait pass and starts a
 * repeating save, `Pass` moves the server's and the device's time together, and destruction stops
 * the repeats and saves once more.
 */
#include "app/PlayClock.h"

#include "backend/EmbeddedBackend.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "online/TimeServer.h"

#include <charconv>

namespace {

engine::DateTime GameClockOf(backend::UtcMillis utc) {
    static const engine::DateTime unixEpoch = engine::DateTime::Of(1970, 1, 1);
    return unixEpoch.Add(engine::TimeSpan(utc * engine::TimeSpan::kTicksPerMillisecond))
        .AddHours(TimeServer::kServerHourOffset);
}

}  // namespace

std::optional<backend::UtcMillis> PlayClock::ParseWait(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    backend::UtcMillis unit = 0;
    switch (text.back()) {
        case 's': unit = 1000; break;
        case 'm': unit = 60 * 1000; break;
        case 'h': unit = 60 * 60 * 1000; break;
        case 'd': unit = 24 * 60 * 60 * 1000; break;
        default: return std::nullopt;
    }
    const std::string_view digits = text.substr(0, text.size() - 1);
    backend::UtcMillis count = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // Parsing stops at the first character that is not a digit, so "1.5h" fails the end test.
    // Comparing with the divided limit keeps the product from overflowing: for days it is 366, so
    // "366d" passes and "367d" does not.
    if (ec != std::errc() || end != digits.data() + digits.size() || count < 0 || count > kMaxWait / unit)
        return std::nullopt;
    return count * unit;
}

PlayClock::PlayClock(backend::EmbeddedBackend& backend, backend::UtcMillis wait) : backend(backend) {
    Pass(wait);
    KeepLater();
}

void PlayClock::Pass(backend::UtcMillis span) {
    // The server clock moves first, because the device clock is then set from its new reading.
    if (!backend.LetTimePass(span).Ok()) engine::Log::Error("the server time could not be kept");
    // The device's clock is the player's phone in the game's own time zone.
    engine::DateTime::SetDeviceClock(GameClockOf(backend.Clock().Now()),
                                     engine::TimeSpan::FromHours(TimeServer::kServerHourOffset));
}

PlayClock::~PlayClock() {
    *alive = false;
    backend.SaveClock();
}

void PlayClock::KeepLater() {
    // The callback shares ownership of the flag, so it can still read it after this object is
    // gone, before it touches `backend`.
    engine::MainThreadQueue::Main().PostAfterSeconds(kKeepEverySeconds, [this, alive = alive] {
        if (!*alive) return;
        backend.SaveClock();
        KeepLater();
    });
}

std::string PlayClock::ServerTimeText() const {
    return TimeServer::GetDateTimeString(GameClockOf(backend.Clock().Now()));
}
