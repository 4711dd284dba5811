// The main job as a person runs it, several times on one data folder: the server time it shows goes
// on from play to play, a wait moves it on, and a copy of the folder plays the same lines.
#include "online/TimeServer.h"
#include "tests/app/MainJobRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::DateTime;

// Runs the play command on a folder under a per-process temp root and compares the server times
// and text it prints. Each run's output becomes a Play, which looks up the time on an event's
// line; the fixture clears the root before and after each test. Plays on one folder build on each
// other, so their order matters: a summary time is the base for the next play's sign-in.
struct Play : runtest::MainJobRun {
    // The server time of the first line of this event.
    DateTime ServerTime(const std::string& event) const {
        for (const auto& line : lines) {
            if (line.value("event", "") == event) {
                const auto at = TimeServer::GetDateTimeByString(line.at("serverTime").get<std::string>());
                EXPECT_TRUE(at.has_value());
                // The failed expectation above does not stop the test, so an unreadable time falls
                // back to a default DateTime instead of dereferencing an empty optional.
                return at.value_or(DateTime());
            }
        }
        ADD_FAILURE() << "no " << event << " line";
        return {};
    }
};

class MainJobTime : public ::testing::Test {
protected:
    // Members are initialized before this body runs, so root is already set; clearing it here
    // drops leftovers of an earlier process with the same id.
    MainJobTime() { fs::remove_all(root); }
    ~MainJobTime() override { fs::remove_all(root); }

    // One short play: sign-in, then the first map of the run.
    Play Run(const fs::path& folder, const std::string& options = "") {
        Play play;
        // RunMainJob's result fills only the base part, which is all the state a Play has.
        static_cast<runtest::MainJobRun&>(play) = runtest::RunMainJob(
            "play --max-maps 1 --resources " + std::string(RUNSLASH_RESOURCE_TREE) + " --data-dir " + folder.string() + " " + options);
        return play;
    }

    fs::path root = fs::temp_directory_path() / ("runslash-mainjob-" + std::to_string(::getpid()));
    fs::path folder = root / "data";
};

TEST_F(MainJobTime, EachPlayShowsALaterServerTimeAndAWaitMovesItOn) {
    std::vector<Play> plays;
    for (int i = 0; i < 3; ++i) plays.push_back(Run(folder));
    for (size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE("play " + std::to_string(i + 1));
        ASSERT_TRUE(runtest::StoppedAtMapLimit(plays[i])) << plays[i].text;
        EXPECT_GT(plays[i].ServerTime("summary"), plays[i].ServerTime("signin"));
        if (i > 0) {
            EXPECT_GE(plays[i].ServerTime("signin"), plays[i - 1].ServerTime("summary")) << "time never runs back";
        }
    }
    EXPECT_EQ(plays[0].ServerTime("signin"), DateTime::Of(2027, 1, 5, 12, 0, 0)) << "a new folder starts at the sample start";

    struct Case {
        const char* wait;
        double hours;
        bool sameGameDay;
    };
    // The waits add up, since last moves on after each case: from shortly after 12:00 on 5 January
    // to about 20:00, then 20:00 on the 6th, then 20:30.
    const Case cases[] = {{"8h", 8, true}, {"1d", 24, false}, {"30m", 0.5, true}};
    DateTime last = plays.back().ServerTime("summary");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        const Play waited = Run(folder, std::string("--wait ") + c.wait);
        ASSERT_TRUE(runtest::StoppedAtMapLimit(waited)) << waited.text;
        const DateTime signedIn = waited.ServerTime("signin");
        EXPECT_GE(signedIn, last.AddHours(c.hours));
        // The ten seconds leave room for time that passes besides the wait.
        EXPECT_LT(signedIn, last.AddHours(c.hours).AddSeconds(10));
        EXPECT_EQ(TimeServer::IsSameGameDay(last, signedIn), c.sameGameDay);
        last = waited.ServerTime("summary");
    }
}

TEST_F(MainJobTime, ACopyOfAFolderPlaysTheSameLines) {
    ASSERT_TRUE(runtest::StoppedAtMapLimit(Run(folder)));
    const fs::path copy = root / "copy";
    // Copied after the first play and before the next, so both folders start the compared plays
    // from the same state.
    fs::copy(folder, copy, fs::copy_options::recursive);
    const Play original = Run(folder, "--seed 4 --wait 2d");
    const Play copied = Run(copy, "--seed 4 --wait 2d");
    ASSERT_TRUE(runtest::StoppedAtMapLimit(original)) << original.text;
    EXPECT_EQ(original.text, copied.text);
}

TEST_F(MainJobTime, ABadWaitIsRefusedBeforeAnythingIsPlayed) {
    // The value is joined with "=", which keeps "-1h" in the same argument as its option.
    for (const char* wait : {"8x", "-1h", "367d", "1.5h"}) {
        SCOPED_TRACE(wait);
        const Play refused = Run(folder, std::string("--wait=") + wait);
        EXPECT_EQ(refused.exitCode, 2) << "a bad value";
        EXPECT_TRUE(refused.lines.empty()) << "nothing was played";
        EXPECT_NE(refused.text.find("--wait"), std::string::npos) << refused.text;
        EXPECT_FALSE(fs::exists(folder / "backend.db"));
    }
}

}  // namespace
