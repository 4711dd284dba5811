#pragma once
#include "backend/Types.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace backend {
class EmbeddedBackend;
}

// The time of one play on the embedded back end, as a player lives it: the server clock goes on
// from where the data folder's last play left it, the player's wait passes before the sign-in, the
// device's clock shows the same time, and the clock is kept in the data folder every few seconds
// and at the end, so a play cut short loses little of it.
class PlayClock {
public:
    static constexpr double kKeepEverySeconds = 10;
    // The longest wait one play lets pass.
    static constexpr backend::UtcMillis kMaxWait = 366LL * 24 * 60 * 60 * 1000;

    // "30m", "8h", "2d", "45s": a whole number and one unit; nothing for any other text or a wait
    // longer than kMaxWait.
    static std::optional<backend::UtcMillis> ParseWait(std::string_view text);

    PlayClock(backend::EmbeddedBackend& backend, backend::UtcMillis wait);
    ~PlayClock();
    PlayClock(const PlayClock&) = delete;
    PlayClock& operator=(const PlayClock&) = delete;

    // Time the player spends away from the app: the server clock and the device's move on.
    void Pass(backend::UtcMillis span);
    // The server time now on the game's clock, as a date text ("2027_1_5_12_0_0").
    std::string ServerTimeText() const;

private:
    void KeepLater();

    backend::EmbeddedBackend& backend;
    // Cleared when the play ends, so a keeping still queued does nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
