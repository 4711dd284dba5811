// The time of the main job's plays on a data folder: the server clock goes on from play to play,
// the player's wait passes before the sign-in, and the device's clock shows the same time.
#include "app/PlayClock.h"

#include "backend/EmbeddedBackend.h"
#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/MainThreadQueue.h"
#include "online/TimeServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using backend::UtcMillis;

constexpr UtcMillis kMinute = 60 * 1000;
constexpr UtcMillis kHour = 60 * kMinute;
constexpr UtcMillis kDay = 24 * kHour;

TEST(PlayClock, AWaitIsAWholeNumberAndOneUnit) {
    struct Case {
        const char* text;
        std::optional<UtcMillis> wait;
    };
    const Case cases[] = {
        {"30m", 30 * kMinute}, {"8h", 8 * kHour}, {"2d", 2 * kDay}, {"45s", 45 * 1000}, {"0s", 0},
        {"366d", 366 * kDay},  {"367d", {}},      {"8785h", {}},    {"", {}},           {"5", {}},
        {"h", {}},             {"1.5h", {}},      {"-1h", {}},      {"8x", {}},         {" 8h", {}},
        {"8H", {}},            {"99999999999999999999d", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlayClock::ParseWait(c.text), c.wait);
    }
}

class PlayClockTest : public ::testing::Test {
protected:
    PlayClockTest() {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~PlayClockTest() override {
        engine::MainThreadQueue::Main().Clear();
        fs::remove_all(folder);
    }

    // One play's back end on the folder, its clock on the test's seconds.
    std::unique_ptr<backend::EmbeddedBackend> Open() {
        auto b = std::make_unique<backend::EmbeddedBackend>((folder / "backend.db").string());
        b->Clock().SetSource([this] { return seconds; });
        return b;
    }
    void RunSeconds(double passed) {
        seconds += passed;
        engine::MainThreadQueue::Main().Drain(++frame, seconds);
    }

    engine::Application app;
    fs::path folder = fs::temp_directory_path() / ("runslash-playclock-" + std::to_string(::getpid()));
    double seconds = 0;
    std::int64_t frame = 0;
};

TEST_F(PlayClockTest, EachPlayGoesOnWhereTheLastLeftItAndAWaitCrossesAGameDay) {
    struct Play {
        const char* name;
        UtcMillis wait;
        double played;  // seconds
        const char* startsAt;  // the server time on the game's clock once the wait has passed
    };
    const Play plays[] = {
        {"a new folder", 0, 40, "2027_1_5_12_0_0"},
        {"the next play", 0, 40, "2027_1_5_12_0_40"},
        {"after eight hours", 8 * kHour, 40, "2027_1_5_20_1_20"},
        {"after a day", kDay, 40, "2027_1_6_20_2_0"},
    };
    for (const auto& p : plays) {
        SCOPED_TRACE(p.name);
        auto b = Open();
        {
            PlayClock clock(*b, p.wait);
            EXPECT_EQ(clock.ServerTimeText(), p.startsAt);
            EXPECT_EQ(engine::DateTime::UtcNow().AddHours(9), engine::DateTime::Now()) << "the device is in the game's zone";
            EXPECT_EQ(TimeServer::GetDateTimeString(engine::DateTime::Now()), p.startsAt)
                << "the device's clock shows the server time";
            RunSeconds(p.played);
        }
    }
}

TEST_F(PlayClockTest, APlayCutShortKeepsTheTimeItHadKeptEveryFewSeconds) {
    auto b = Open();
    PlayClock clock(*b, 0);
    RunSeconds(0);
    RunSeconds(PlayClock::kKeepEverySeconds + 1);
    RunSeconds(1);
    // A second look at the folder while the play still runs sees what it has kept so far.
    backend::EmbeddedBackend other((folder / "backend.db").string());
    EXPECT_GE(other.Clock().Now(), backend::ServerClock::kSampleStart + static_cast<UtcMillis>(PlayClock::kKeepEverySeconds) * 1000);
}

}  // namespace
