// `runslash play --stage N --pick` and `--hard-stage N --pick`: the stage is picked in the lobby on
// the stage picker (or the hard-mode screen) by swiping its row, and started with the screen's
// button; a locked stage, a locked hard mode and an account still in its first tutorial are refused.
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class MainJobPick : public runtest::MainJobAccount {
protected:
    MainJobPick() : MainJobAccount("pick") {}

    // The fixture's account played once more without options: its first tutorial stage cleared,
    // the lobby's equipment tutorial read and the next stage played.
    void PastTheFirstTutorial() {
        std::filesystem::copy(root / "account", root / "lobby", std::filesystem::copy_options::recursive);
        const runtest::MainJobRun first = Play(root / "lobby", "");
        ASSERT_FALSE(first.Events("lobby").empty()) << first.text;
    }
    runtest::MainJobRun PlayLobbyCopy(const std::string& copy, const std::string& options) {
        std::filesystem::copy(root / "lobby", root / copy, std::filesystem::copy_options::recursive);
        return Play(root / copy, options);
    }
    static std::string Refusal(const runtest::MainJobRun& run) {
        const auto stops = run.Events("stop");
        return stops.size() == 1 && stops[0].at("reason") == "playRefused" ? stops[0].at("message").get<std::string>() : "";
    }
};

TEST_F(MainJobPick, ThePickerIsSwipedToTheStageAskedForAndItsSelectAndPlayStartIt) {
    PastTheFirstTutorial();
    const runtest::MainJobRun run = PlayLobbyCopy("back", "--stage 1 --pick --max-maps 2");
    ASSERT_TRUE(runtest::StoppedAtMapLimit(run)) << run.text;
    const auto lobbies = run.Events("lobby");
    ASSERT_FALSE(lobbies.empty());
    const int shown = lobbies[0].at("stage").get<int>();
    ASSERT_GT(shown, 1) << "the lobby shows the stage the last play moved on to";
    const auto picks = run.Events("stagePick");
    ASSERT_EQ(picks.size(), 1u) << run.text;
    EXPECT_EQ(picks[0].at("screen"), "stageSelect");
    EXPECT_EQ(picks[0].at("stage"), 1);
    EXPECT_EQ(picks[0].at("from"), shown);
    EXPECT_EQ(picks[0].at("centred"), 1);
    EXPECT_TRUE(picks[0].at("open").get<bool>());
    const auto taps = run.Taps();
    const std::vector<std::string> order{"lobby/stageSelect", "stageSelect/select", "lobby/play"};
    auto at = taps.begin();
    for (const std::string& tap : order) {
        at = std::find(at, taps.end(), tap);
        ASSERT_NE(at, taps.end()) << tap << " in order";
    }
    const auto starts = run.Events("stageStart");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].at("stage"), 1);
    EXPECT_TRUE(starts[0].at("started").get<bool>());

    // A stage past the account's own: the row rests on it locked, and the play is refused.
    const runtest::MainJobRun locked = PlayLobbyCopy("locked", "--stage 9 --pick");
    EXPECT_EQ(locked.exitCode, 1) << locked.text;
    const auto lockedPicks = locked.Events("stagePick");
    ASSERT_EQ(lockedPicks.size(), 1u) << locked.text;
    EXPECT_EQ(lockedPicks[0].at("centred"), 9);
    EXPECT_FALSE(lockedPicks[0].at("open").get<bool>());
    EXPECT_EQ(Refusal(locked), "Stage lock");
    EXPECT_TRUE(locked.Events("mapChained").empty());

    // Hard mode opens after chapter stage 6: its screen is locked.
    const runtest::MainJobRun hard = PlayLobbyCopy("hard", "--hard-stage 1 --pick");
    EXPECT_EQ(hard.exitCode, 1) << hard.text;
    EXPECT_EQ(Refusal(hard), "locked");
    EXPECT_TRUE(hard.Events("stagePick").empty());
}

TEST_F(MainJobPick, AnAccountInItsFirstTutorialHasNoLobbyToPickIn) {
    const runtest::MainJobRun run = PlayCopy("tutorial", "--stage 1 --pick");
    EXPECT_EQ(run.exitCode, 1) << run.text;
    EXPECT_EQ(Refusal(run), "no lobby");
    EXPECT_TRUE(run.Events("mapChained").empty());
}

TEST(MainJobPickOptions, APickNeedsAStage) {
    const runtest::MainJobRun run = runtest::RunMainJob("play --pick --data-dir /nonexistent-runslash");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.lines.empty());
}

}  // namespace
