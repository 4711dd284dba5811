// `runslash play --tournament`: on a new account, which has not unlocked tournaments, refused at
// the sign-in, before any run, as the locked modes are; on an account that has, a week's runs from
// the tournament screen are paid at the next week's first play, whose screen also has its tier
// rewards claimed.
#include "tests/app/MainJobRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class MainJobTournament : public runtest::MainJobAccount {
protected:
    MainJobTournament() : MainJobAccount("tournament") {}
};

TEST_F(MainJobTournament, ALockedTournamentIsRefusedBeforeAnyRun) {
    const runtest::MainJobRun run = PlayCopy("locked", "--tournament");
    EXPECT_EQ(run.exitCode, 1) << run.text;
    bool refused = false;
    bool ran = false;
    bool started = true;
    for (const auto& line : run.lines) {
        const std::string event = line.value("event", "");
        if (event == "stageStart") {
            started = line.at("started").get<bool>();
            EXPECT_TRUE(line.at("tournament").get<bool>());
        }
        if (event == "stop") refused = line.at("reason") == "playRefused" && line.at("message") == "locked";
        if (event == "mapChained") ran = true;
    }
    EXPECT_FALSE(started);
    EXPECT_TRUE(refused) << run.text;
    EXPECT_FALSE(ran);
}

// An account played from its first play on until a win opens the tournament, once for the suite;
// each test plays a copy of its folder.
class MainJobTournamentWeek : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::filesystem::remove_all(Root());
        for (int play = 1; play <= kMostPlays && !unlocked; ++play) {
            const runtest::MainJobRun run = Play(Root() / "unlocked", "");
            EXPECT_EQ(run.exitCode, 0) << run.text;
            unlocked = run.text.find(R"("unlocked":"TOURNAMENT")") != std::string::npos;
        }
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(Root()); }
    void SetUp() override {
        ASSERT_TRUE(unlocked);
        folder = Root() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::copy(Root() / "unlocked", folder, std::filesystem::copy_options::recursive);
    }

    static std::filesystem::path Root() {
        return std::filesystem::temp_directory_path() / ("runslash-tournament-week-" + std::to_string(::getpid()));
    }
    static runtest::MainJobRun Play(const std::filesystem::path& data, const std::string& options) {
        return runtest::RunMainJob("play --resources " + std::string(RUNSLASH_RESOURCE_TREE) + " --data-dir " +
                                   data.string() + " " + options);
    }
    runtest::MainJobRun Play(const std::string& options) const { return Play(folder, options); }
    // The index of the first line of the event, else the number of lines.
    static std::size_t First(const runtest::MainJobRun& run, const std::string& event) {
        const auto it = std::find_if(run.lines.begin(), run.lines.end(),
                                     [&](const nlohmann::json& line) { return line.value("event", "") == event; });
        return static_cast<std::size_t>(it - run.lines.begin());
    }

    // The sample account's wins open the tournament at the fourth play.
    static constexpr int kMostPlays = 6;
    static inline bool unlocked = false;
    std::filesystem::path folder;
};

TEST_F(MainJobTournamentWeek, TheFirstWeeksRunsArePaidAtTheNextWeeksPlayWhichClaimsTheOpenTierRewards) {
    // The first entry, right after the unlock: this play's lobby entry sends the join, so the back
    // end has not placed the account yet and its runs count on the Bronze board unplaced.
    const runtest::MainJobRun first = Play("--tournament");
    ASSERT_EQ(first.exitCode, 0) << first.text;
    const auto started = first.Events("stageStart");
    ASSERT_EQ(started.size(), 1u) << first.text;
    EXPECT_TRUE(started[0].at("tournament").get<bool>());
    EXPECT_TRUE(started[0].at("free").get<bool>());
    EXPECT_EQ(started[0].at("week"), 1);
    EXPECT_EQ(started[0].at("tier"), -1);
    EXPECT_TRUE(first.Events("tournamentReward").empty());
    EXPECT_EQ(first.Events("runEnd").size(), 1u) << first.text;

    const runtest::MainJobRun next = Play("--tournament --wait 7d");
    ASSERT_EQ(next.exitCode, 0) << next.text;
    // Its runs' damage outscores every bot's week: first of its group, and so up to Silver.
    const auto paid = next.Events("tournamentReward");
    ASSERT_EQ(paid.size(), 1u) << next.text;
    EXPECT_EQ(paid[0], (nlohmann::json{{"event", "tournamentReward"}, {"season", 1}, {"week", 1}, {"tier", 1}, {"rank", 1}}));
    // Season 1's Bronze first place, in the screen's one grant, confirmed before play.
    const std::size_t payment = First(next, "tournamentReward");
    bool granted = false;
    for (std::size_t i = payment; i < next.lines.size(); ++i) {
        const auto& line = next.lines[i];
        if (line.value("event", "") != "grant" || line.value("popup", "") != "itemsReceived") continue;
        EXPECT_EQ(line.at("items"), (nlohmann::json::parse(R"([{"count":"30000","icon":"icon_gold"},{"count":"40","icon":"icon_jewel"}])")));
        granted = true;
        break;
    }
    EXPECT_TRUE(granted) << next.text;
    // Silver reached: the Bronze and Silver tier rewards are open, and claimed in tier order.
    std::vector<int> tiers;
    for (const auto& claim : next.Events("claim")) {
        if (claim.value("panel", "") != "tournament") continue;
        EXPECT_EQ(claim.at("kind"), "tier");
        EXPECT_EQ(claim.at("reason"), 28);
        EXPECT_FALSE(claim.at("lines").empty());
        tiers.push_back(claim.at("tier").get<int>());
    }
    EXPECT_EQ(tiers, (std::vector<int>{1, 2})) << next.text;
    const std::size_t start = First(next, "stageStart");
    ASSERT_LT(start, next.lines.size()) << next.text;
    EXPECT_LT(payment, start);
    const auto& week2 = next.lines[start];
    EXPECT_EQ(week2.at("week"), 2);
    EXPECT_EQ(week2.at("tier"), 2);
    EXPECT_TRUE(week2.at("free").get<bool>());
}

// The back end's counting hours, Thursday 01:00 to 04:59: the screen refuses the start.
TEST_F(MainJobTournamentWeek, InTheCountingHoursTheScreenRefusesPlay) {
    // The account's clock stands a few minutes past Tuesday 12:00: this is Thursday about 03:00.
    const runtest::MainJobRun run = Play("--tournament --wait 39h");
    EXPECT_EQ(run.exitCode, 1) << run.text;
    const auto stops = run.Events("stop");
    ASSERT_EQ(stops.size(), 1u) << run.text;
    EXPECT_EQ(stops[0].at("reason"), "playRefused");
    EXPECT_EQ(stops[0].at("message"), "messate_tournament_caculateTime");
    EXPECT_TRUE(run.Events("stageStart").empty());
    EXPECT_TRUE(run.Events("mapChained").empty());
}

TEST(MainJobTournamentOptions, TheTournamentIsNotPlayedWithAStageOrAHardStage) {
    for (const char* other : {"--stage 1", "--hard-stage 1"}) {
        SCOPED_TRACE(other);
        const runtest::MainJobRun run =
            runtest::RunMainJob(std::string("play --tournament ") + other + " --data-dir /nonexistent-runslash");
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.lines.empty());
    }
}

}  // namespace
