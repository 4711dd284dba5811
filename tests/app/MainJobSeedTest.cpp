// The seed counts everywhere: a new folder's account comes from it, and a run the lobby starts
// (whose start reseeds the game's random from the device clock) draws by it.
#include "tests/app/MainJobRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs the built main job on data folders under one temporary root and compares what it prints and
// saves for different `--seed` values. One test lets the job make new accounts and compares their
// player ids and device-id files. The other plays one account first, then replays copies of its
// folder, so that the seed is the only option that differs between the plays.
class MainJobSeed : public ::testing::Test {
protected:
    // The member initializer has already set root when this body runs, so a folder left under the
    // same process id is cleared before the first play.
    MainJobSeed() { fs::remove_all(root); }
    ~MainJobSeed() override { fs::remove_all(root); }

    runtest::MainJobRun Run(const fs::path& data, const std::string& options) {
        return runtest::RunMainJob("play --resources " + std::string(RUNSLASH_RESOURCE_TREE) + " --data-dir " +
                                   data.string() + " " + options);
    }
    static std::string PlayerId(const runtest::MainJobRun& play) {
        const auto signin = play.Events("signin");
        return signin.empty() ? std::string() : signin[0].value("playerId", "");
    }
    // What the run showed: its maps and its enemies, in order.
    static std::vector<nlohmann::json> RunLines(const runtest::MainJobRun& play) {
        std::vector<nlohmann::json> lines;
        for (const auto& line : play.lines) {
            const std::string event = line.value("event", "");
            if (event == "mapChained" || event == "spawn" || event == "kill" || event == "tap") lines.push_back(line);
        }
        return lines;
    }

    fs::path root = fs::temp_directory_path() / ("runslash-mainjob-seed-" + std::to_string(::getpid()));
};

TEST_F(MainJobSeed, NewFoldersMadeWithTwoSeedsAreTwoPlayersAndWithOneTheSame) {
    const auto three = Run(root / "three", "--seed 3 --max-maps 1");
    const auto four = Run(root / "four", "--seed 4 --max-maps 1");
    const auto threeAgain = Run(root / "three-again", "--seed 3 --max-maps 1");
    ASSERT_TRUE(runtest::StoppedAtMapLimit(three)) << three.text;
    // PlayerId gives an empty string when there is no signin line, and two empty ids would pass
    // the equality check below.
    ASSERT_FALSE(PlayerId(three).empty());
    EXPECT_NE(PlayerId(three), PlayerId(four));
    EXPECT_EQ(PlayerId(three), PlayerId(threeAgain));
    // A file that cannot be opened reads as an empty string, so the inequality below also fails
    // when both files are missing.
    const auto device = [this](const char* folder) {
        std::ifstream in(root / folder / "device-id");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_NE(device("three"), device("four"));
    EXPECT_EQ(device("three"), device("three-again"));
}

TEST_F(MainJobSeed, ARunTheLobbyStartsDrawsByTheSeed) {
    // A returning account, past its first tutorial stage: its plays start their runs from the lobby.
    const fs::path folder = root / "data";
    const auto first = Run(folder, "");
    ASSERT_EQ(first.exitCode, 0) << first.text;
    std::vector<runtest::MainJobRun> plays;
    int copy = 0;
    for (const char* seed : {"5", "6", "5"}) {
        // The folders are copy0, copy1 and copy2: each play starts from the same saved state,
        // untouched by the play before it.
        const fs::path at = root / ("copy" + std::to_string(copy++));
        fs::copy(folder, at, fs::copy_options::recursive);
        plays.push_back(Run(at, std::string("--max-maps 4 --seed ") + seed));
        ASSERT_TRUE(runtest::StoppedAtMapLimit(plays.back())) << plays.back().text;
        ASSERT_FALSE(plays.back().Events("lobby").empty()) << "the run starts from the lobby";
    }
    EXPECT_NE(RunLines(plays[0]), RunLines(plays[1]));
    // Plays 0 and 2 both use seed 5 but run in copy0 and copy2, so the whole output, standard
    // error included, must not show the folder's path or a clock time.
    EXPECT_EQ(plays[0].text, plays[2].text);
}

}  // namespace
