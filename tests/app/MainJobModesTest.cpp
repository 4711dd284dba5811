// `runslash play` on an account that has played its way into the modes (seven default plays a game
// day apart, whose wins of chapter stages 5 and 6 open the special dungeons, infinite and hard mode): the special dungeons and the infinite run
// start as their panels start them, the infinite run ends with its distance ranked and its distance
// rewards taken back in the lobby, and a hard stage picked on the hard-mode screen and won pays its
// reward back in the lobby, where the driver takes it.
#include "tests/app/MainJobRun.h"

#include "backend/Database.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One test, as each test runs in a process of its own and the account takes seven plays to make.
class MainJobModes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::filesystem::remove_all(Root());
        for (int play = 0; play < 7; ++play) {
            // Each play comes back a game day later, its stamina refilled.
            const runtest::MainJobRun run = Play(Root() / "account", "--wait 8h");
            ASSERT_EQ(run.exitCode, 0) << run.text;
        }
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(Root()); }
    static std::filesystem::path Root() {
        return std::filesystem::temp_directory_path() / ("runslash-modes-" + std::to_string(::getpid()));
    }
    static runtest::MainJobRun Play(const std::filesystem::path& folder, const std::string& options) {
        return runtest::RunMainJob("play --resources " + std::string(RUNSLASH_RESOURCE_TREE) + " --data-dir " + folder.string() +
                                   " " + options);
    }
    static runtest::MainJobRun PlayCopy(const std::string& copy, const std::string& options) {
        std::filesystem::remove_all(Root() / copy);
        std::filesystem::copy(Root() / "account", Root() / copy, std::filesystem::copy_options::recursive);
        return Play(Root() / copy, options);
    }

    void EachSpecialDungeonIsPlayedToItsResult();
    void AnInfiniteRunEndsAndItsDistanceIsSentAndRewarded();
    void AHardStagePickedOnItsScreenAndWonPaysItsRewardBackInTheLobby();
};

void MainJobModes::EachSpecialDungeonIsPlayedToItsResult() {
    for (const char* kind : {"gold", "scroll", "daily"}) {
        SCOPED_TRACE(kind);
        const runtest::MainJobRun run = PlayCopy(kind, std::string("--wait 8h --dungeon ") + kind);
        EXPECT_EQ(run.exitCode, 0) << run.text;
        const auto starts = run.Events("stageStart");
        ASSERT_EQ(starts.size(), 1u) << run.text;
        EXPECT_EQ(starts[0].at("dungeon"), kind);
        EXPECT_TRUE(starts[0].at("started").get<bool>());
        if (std::string(kind) == "daily") {
            EXPECT_EQ(starts[0].at("effects").size(), 2u) << "the day's buff and debuff";
        }
        EXPECT_EQ(run.Events("runEnd").size(), 1u);
        EXPECT_FALSE(run.Events("mapChained").empty());
    }
}

void MainJobModes::AnInfiniteRunEndsAndItsDistanceIsSentAndRewarded() {
    const runtest::MainJobRun run = PlayCopy("infinite", "--wait 8h --infinite");
    ASSERT_EQ(run.exitCode, 0) << "the character falls within the play's limits\n" << run.text;
    const auto starts = run.Events("stageStart");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(starts[0].at("infinite").get<bool>());
    const auto sections = run.Events("infiniteSection");
    ASSERT_GE(sections.size(), 2u) << run.text;
    double before = -1;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].at("section"), static_cast<int>(i + 1));
        EXPECT_EQ(sections[i].at("maps"), 5) << "the sample's sections";
        EXPECT_GT(sections[i].at("time").get<double>(), before);
        before = sections[i].at("time").get<double>();
    }
    const auto ends = run.Events("runEnd");
    ASSERT_EQ(ends.size(), 1u) << run.text;
    EXPECT_FALSE(ends[0].at("win").get<bool>());
    const int distance = ends[0].at("infiniteDistance").get<int>();
    EXPECT_GE(distance, 1000 * static_cast<int>(sections.size() - 1)) << "a thousand metres a section passed";

    // The lobby sends the best distance to the ranking and takes every reward it reached.
    {
        backend::Database db((Root() / "infinite" / "backend.db").string());
        auto score = db.Query("SELECT value FROM statistics WHERE name = ?", "InfiniteScore");
        ASSERT_TRUE(score.Step()) << "InfiniteScore sent";
        EXPECT_EQ(score.Int(0), distance);
    }
    std::vector<int> marks;
    for (const auto& claim : run.Events("claim")) {
        if (claim.at("panel") != "infiniteMode") continue;
        SCOPED_TRACE(claim.dump());
        EXPECT_EQ(claim.at("result"), "claimed");
        EXPECT_EQ(claim.at("reason"), 15);
        EXPECT_EQ(claim.at("best"), distance);
        EXPECT_FALSE(claim.at("lines").empty());
        marks.push_back(claim.at("distance").get<int>());
    }
    std::vector<int> reached;
    for (const int mark : {500, 1000, 2000, 4000, 8000}) {
        if (mark <= distance) reached.push_back(mark);
    }
    EXPECT_EQ(marks, reached) << "the sample's marks the run reached, in the list's order";
}

void MainJobModes::AHardStagePickedOnItsScreenAndWonPaysItsRewardBackInTheLobby() {
    const runtest::MainJobRun first = PlayCopy("hard", "--wait 8h --hard-stage 1 --pick --seed 1");
    ASSERT_EQ(first.exitCode, 0) << first.text;
    const auto picks = first.Events("stagePick");
    ASSERT_EQ(picks.size(), 1u) << first.text;
    EXPECT_EQ(picks[0].at("screen"), "hardMode");
    EXPECT_EQ(picks[0].at("centred"), 1);
    const auto starts = first.Events("stageStart");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(starts[0].at("hard").get<bool>());
    EXPECT_TRUE(starts[0].at("started").get<bool>());
    const auto ends = first.Events("runEnd");
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_TRUE(ends[0].at("win").get<bool>()) << "the account wins its first hard stage";
    std::vector<nlohmann::json> hardClaims;
    for (const auto& claim : first.Events("claim")) {
        if (claim.at("panel") == "hardMode") hardClaims.push_back(claim);
    }
    ASSERT_EQ(hardClaims.size(), 1u) << first.text;
    EXPECT_EQ(hardClaims[0].at("stage"), 1);
    EXPECT_EQ(hardClaims[0].at("reason"), 17);
    EXPECT_EQ(hardClaims[0].at("result"), "claimed");
    EXPECT_EQ(hardClaims[0].at("lines").size(), 3u) << "the jewels, the stones and the sword";
    const auto taps = first.Taps();
    const std::vector<std::string> order{"lobby/hardMode", "hardMode/play", "lobby/hardMode", "hardMode/reward",
                                         "lobby/itemsReceivedConfirm", "hardMode/close"};
    auto at = taps.begin();
    for (const std::string& tap : order) {
        at = std::find(at, taps.end(), tap);
        ASSERT_NE(at, taps.end()) << tap << " in order";
        ++at;
    }

    // The next hard stage is open now: the row opens on it and is swiped back to the first.
    const runtest::MainJobRun again = Play(Root() / "hard", "--wait 8h --hard-stage 1 --pick --max-maps 1");
    EXPECT_TRUE(runtest::StoppedAtMapLimit(again)) << again.text;
    const auto swiped = again.Events("stagePick");
    ASSERT_EQ(swiped.size(), 1u) << again.text;
    EXPECT_EQ(swiped[0].at("from"), 2);
    EXPECT_EQ(swiped[0].at("centred"), 1);
}

TEST_F(MainJobModes, TheDungeonsInfiniteAndHardModeArePlayedAsTheirScreensStartThem) {
    {
        SCOPED_TRACE("the special dungeons");
        EachSpecialDungeonIsPlayedToItsResult();
    }
    {
        SCOPED_TRACE("the infinite run");
        AnInfiniteRunEndsAndItsDistanceIsSentAndRewarded();
    }
    SCOPED_TRACE("hard mode");
    AHardStagePickedOnItsScreenAndWonPaysItsRewardBackInTheLobby();
}

}  // namespace
