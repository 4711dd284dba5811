// The back end's season runner over the sample seed: placements, group boards, the week's end.
#include "backend/EmbeddedBackend.h"
#include "backend/TournamentRecord.h"
#include "backend/TournamentSeasonRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

using backend::TournamentRecord;
using backend::TournamentSeasonRunner;
using backend::UtcMillis;

// Joins accounts to an in-memory back end, moves its clock by hand and signs in again, then reads
// tier records, group boards and title data back through ordinary requests. The season runner
// catches up during a login, so the tests keep to one order: set the clock, sign in, look. The
// fixture tests use bots with a fixed score, which lets expected ranks be worked out by hand. The
// tests after them call the tier and bot score rules directly and check that a record's text
// survives parsing.
constexpr UtcMillis kHour = 3'600'000;
constexpr UtcMillis kDay = 24 * kHour;
// Week 1 of the sample's season 1 ends on Monday 2027-01-11 01:00 game time (16:00 UTC the day before).
constexpr UtcMillis kWeekOneEnd = backend::ServerClock::kSampleStart + 5 * kDay + 13 * kHour;

std::string ReadSeed() {
    std::ifstream in(std::string(RUNSLASH_RESOURCE_TREE) + "/Backend/seed.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

backend::TournamentRules FlatBots() {
    backend::TournamentRules rules;
    // Every bot day scores 100 at 02:00, so a whole week gives each bot 700.
    rules.botScoreMin = 100;
    // The upper bounds are exclusive: 100 to 101 leaves 100 as the one possible score, and 2 to 3
    // leaves 02:00 as the one possible hour.
    rules.botScoreMax = 101;
    rules.botHourMin = 2;
    rules.botHourMax = 3;
    return rules;
}

class SeasonRunner : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a back
        // end without its seed.
        ASSERT_TRUE(b.LoadSeed(ReadSeed()).Ok());
        b.SetTournamentRunner(runner);
    }

    struct Account {
        std::string playerId;
        std::string ticket;
    };

    // Creates the account by logging in, then marks it as joined through a statistic. The runner's
    // catch-up belongs to the login and comes before that statistic, so an account is not placed
    // by its own Join; a later sign-in has to do it.
    Account Join(const std::string& device) {
        const auto login = b.Login(backend::IdentityKind::ANDROID_DEVICE, {b.Settings().titleId, device, true, {}});
        // ASSERT can only return from a void function, so the helpers that return a value check
        // with EXPECT and carry on.
        EXPECT_TRUE(login.Ok());
        Account a{login.Value().playerId, login.Value().sessionTicket};
        EXPECT_TRUE(b.UpdatePlayerStatistics(a.ticket, {{{"JoinTournament", 1}}}).Ok());
        return a;
    }
    // A sign-in, as the game makes one: the runner catches up first.
    void SignIn(const std::string& device) {
        ASSERT_TRUE(b.Login(backend::IdentityKind::ANDROID_DEVICE, {b.Settings().titleId, device, false, {}}).Ok());
    }
    TournamentRecord Record(const Account& a) {
        const auto data = b.GetUserData(a.ticket, {"TournamentTier"});
        EXPECT_TRUE(data.Ok());
        const auto it = data.Value().data.find("TournamentTier");
        return it != data.Value().data.end() ? TournamentRecord::Parse(it->second.value) : TournamentRecord{};
    }
    std::string Title(const std::string& key) {
        return b.GetTitleData(any, {key}).Value()[key];
    }
    // The start is a zero-based position and the count is a maximum: 30 asked from position 30
    // gives one entry when 31 players stand on the board.
    backend::LeaderboardResult Board(const std::string& name, int start, int count) {
        backend::LeaderboardRequest request;
        request.statisticName = name;
        request.startPosition = start;
        request.maxResultsCount = count;
        request.profileConstraints.showDisplayName = true;
        request.profileConstraints.showAvatarUrl = true;
        const auto board = b.GetLeaderboard(any, request);
        EXPECT_TRUE(board.Ok());
        return board.Value();
    }
    void Score(const Account& a, const std::string& statistic, int value) {
        ASSERT_TRUE(b.UpdatePlayerStatistics(a.ticket, {{{statistic, value}}}).Ok());
    }

    backend::EmbeddedBackend b{":memory:"};
    std::shared_ptr<TournamentSeasonRunner> runner = std::make_shared<TournamentSeasonRunner>(FlatBots());
    // Session ticket for requests about no account in particular. Board and Title send it, so a
    // test sets it from a joined account before calling either.
    std::string any;
};

TEST_F(SeasonRunner, JoinedAccountsArePlacedInBronzeBesideTwentyNamedBotsAtTheNextSignIn) {
    const Account first = Join("first");
    const Account second = Join("second");
    any = first.ticket;
    // The second sign-in placed the first account; the second waits for the next one.
    EXPECT_EQ(Record(first).season, 1);
    EXPECT_EQ(Record(second).season, -1);
    SignIn("first");
    for (const Account* a : {&first, &second}) {
        const TournamentRecord record = Record(*a);
        EXPECT_EQ(record.season, 1);
        EXPECT_EQ(record.tier, 1);
        EXPECT_EQ(record.minRank, 0);
    }
    const auto players = Board("BronzeGroup1", 0, 30);
    ASSERT_EQ(players.leaderboard.size(), 2u);
    EXPECT_EQ(players.leaderboard[0].playerId, first.playerId);
    const auto bots = Board("BronzeGroup2", 0, 20);
    ASSERT_EQ(bots.leaderboard.size(), 20u);
    EXPECT_EQ(bots.leaderboard[0].displayName, "Kestrel");
    // The names come round after twelve bots, and the number tells the second Kestrel at position
    // 12 from the first at 0.
    EXPECT_EQ(bots.leaderboard[12].displayName, "Kestrel2");
    ASSERT_TRUE(bots.leaderboard[0].profile.has_value());
    EXPECT_EQ(bots.leaderboard[0].profile->avatarUrl, "profileIcon2/profileIconFrame1");
    EXPECT_EQ(Title("NowTournamentSeason"), "1/1/False");
}

TEST_F(SeasonRunner, TheThirtyFirstBronzePlayerStartsASecondGroupWithBotsFromTheSamePosition) {
    std::vector<Account> accounts;
    for (int i = 0; i < 31; ++i) accounts.push_back(Join("device" + std::to_string(i)));
    any = accounts[0].ticket;
    // The 31st account joined after the catch-up of its own login, so it stays unplaced until this
    // sign-in.
    SignIn("device0");
    EXPECT_EQ(Record(accounts[29]).minRank, 0);
    // minRank is the board position where the account's group starts. A group takes 30 players,
    // positions 0 to 29, so the player at position 30 opens the next one.
    EXPECT_EQ(Record(accounts[30]).minRank, 30);
    EXPECT_EQ(Board("BronzeGroup1", 30, 30).leaderboard.size(), 1u);
    const auto secondBots = Board("BronzeGroup2", 30, 20);
    // Twenty entries from position 30 need at least fifty on the board, so positions 20 to 29 are
    // filled too and both boards count their groups in steps of 30.
    ASSERT_EQ(secondBots.leaderboard.size(), 20u);
    const auto firstBots = Board("BronzeGroup2", 0, 30);
    for (const auto& bot : secondBots.leaderboard) {
        for (std::size_t i = 0; i < 20; ++i) EXPECT_NE(bot.playerId, firstBots.leaderboard[i].playerId);
    }
}

TEST_F(SeasonRunner, TheWeeksEndRanksPlayersAboveBotsOnTiesMovesTiersAndStartsNewScores) {
    const Account top = Join("top");
    const Account tied = Join("tied");
    const Account idle = Join("idle");
    any = top.ticket;
    SignIn("top");
    Score(top, "Bronze1", 900);
    Score(tied, "Bronze1", 700);
    // The end instant already belongs to the next week: a sign-in one millisecond earlier leaves
    // week 1 running, and one at the instant itself closes it.
    b.Clock().SetNow(kWeekOneEnd - 1);
    SignIn("top");
    EXPECT_EQ(Title("NowTournamentSeason"), "1/1/False");
    b.Clock().SetNow(kWeekOneEnd);
    SignIn("top");
    EXPECT_EQ(Title("NowTournamentSeason"), "1/2/False");
    // The twenty bots end on 700. The 900 takes rank 1, the player's 700 goes ahead of the equal
    // bots to rank 2, and the idle account's 0 comes after 2 players and 20 bots, at rank 23.
    // Ranks 1 and 2 move up to tier 2, while rank 23 stays because Bronze has no tier below it.
    const struct {
        const Account* account;
        int rank;
        int tier;
    } cases[] = {{&top, 1, 2}, {&tied, 2, 2}, {&idle, 23, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        const TournamentRecord record = Record(*c.account);
        ASSERT_EQ(record.placements.size(), 1u);
        EXPECT_EQ(record.placements[0], (TournamentRecord::Placement{1, 1, 1, c.rank, 0}));
        EXPECT_EQ(record.tier, c.tier);
        EXPECT_EQ(record.minRank, 0);
        EXPECT_EQ(record.scores, "");
    }
    EXPECT_EQ(Board("SilverGroup1", 0, 35).leaderboard.size(), 2u);
    EXPECT_EQ(Board("BronzeGroup1", 0, 30).leaderboard.size(), 1u);
    // Last week's scores no longer stand on the score boards.
    EXPECT_TRUE(Board("Bronze1", 0, 10).leaderboard.empty());
    const auto versions = b.GetPlayerStatisticVersions(any, "Bronze1");
    ASSERT_TRUE(versions.Ok());
    EXPECT_EQ(versions.Value().back().version, 1u);
}

// A player whose first join comes after its sign-in plays the week unplaced: its runs count on the
// Bronze board, and its own save holds a record of no season. The week's end still ranks it.
TEST_F(SeasonRunner, AnAccountThatJoinedAfterTheLastCatchUpIsRankedAtTheWeeksEnd) {
    const Account late = Join("late");
    any = late.ticket;
    backend::UpdateUserDataRequest save;
    // The second field is the season, so -1 there makes this a record of no season even though the
    // 900 is in its score field.
    save.data["TournamentTier"] = "1_1_1_0_0_0/-1/-1/-1/-1/-1/-1/900//0/";
    ASSERT_TRUE(b.UpdateUserData(late.ticket, save).Ok());
    Score(late, "Bronze1", 900);
    ASSERT_EQ(Record(late).season, -1);
    b.Clock().SetNow(kWeekOneEnd);
    SignIn("late");
    const TournamentRecord record = Record(late);
    EXPECT_EQ(record.season, 1);
    ASSERT_EQ(record.placements.size(), 1u);
    EXPECT_EQ(record.placements[0], (TournamentRecord::Placement{1, 1, 1, 1, 0}));
    EXPECT_EQ(record.tier, 2);
    EXPECT_EQ(Board("SilverGroup1", 0, 35).leaderboard.size(), 1u);
}

TEST_F(SeasonRunner, APaidPlacementStaysPaidThroughLaterWeeksAndAnEndedSeasonPublishesItsEnd) {
    const Account player = Join("player");
    any = player.ticket;
    SignIn("player");
    b.Clock().SetNow(kWeekOneEnd);
    SignIn("player");
    // The reward string names season 1, week 1 and rank 21: the player scored nothing and stands
    // behind twenty bots. Claiming it turns the placement's last number from 0 to 1.
    const auto paid = b.ExecuteCloudScript(player.ticket, {"recordGetTournamentReward", R"({"rewardString":"1_1_21"})", true});
    ASSERT_TRUE(paid.Ok());
    EXPECT_EQ(Record(player).placements.at(0)[4], 1);
    b.Clock().SetNow(kWeekOneEnd + 28 * kDay);
    // Four weeks passed without a login, so this one sign-in closes weeks 2 to 5 and brings the
    // placements to five, leaving the paid mark on the first untouched.
    SignIn("player");
    const TournamentRecord record = Record(player);
    ASSERT_EQ(record.placements.size(), 5u);
    EXPECT_EQ(record.placements[0][4], 1);
    EXPECT_EQ(record.placements[4][4], 0);
    // Season 2 starts four hours after the last week's end, so in between the title still names
    // week 5 of season 1, now marked as ended.
    EXPECT_EQ(Title("NowTournamentSeason"), "1/5/True");
}

TEST_F(SeasonRunner, ANewSeasonMovesThePlacementsAsidePlacesEveryoneInBronzeAgain) {
    const Account player = Join("player");
    any = player.ticket;
    SignIn("player");
    Score(player, "Bronze1", 900);
    b.Clock().SetNow(kWeekOneEnd);
    SignIn("player");
    ASSERT_EQ(Record(player).tier, 2);
    // Season 2 starts on 2027-02-08 05:00 game time.
    b.Clock().SetNow(kWeekOneEnd + 28 * kDay + 4 * kHour);
    SignIn("player");
    EXPECT_EQ(Title("NowTournamentSeason"), "2/1/False");
    const TournamentRecord record = Record(player);
    EXPECT_EQ(record.season, 2);
    EXPECT_EQ(record.tier, 1);
    EXPECT_TRUE(record.placements.empty());
    EXPECT_EQ(record.beforeSeason, 1);
    EXPECT_EQ(record.beforePlacements.size(), 5u);
}

TEST(SeasonRunnerRules, TopFiveMoveUpAndSixteenthOnDownWithinBronzeAndPlatinum) {
    const backend::TournamentRules rules;
    // The cases sit on both sides of each limit: from Silver, rank 15 stays and rank 16 falls to
    // tier 1. Bronze rank 30 and Platinum rank 1 stay where they are, as there is no tier beyond.
    const struct {
        int tier, rank, moved;
    } cases[] = {{1, 1, 2}, {1, 5, 2}, {1, 6, 1}, {1, 30, 1}, {2, 15, 2}, {2, 16, 1}, {3, 5, 4}, {4, 1, 4}, {4, 50, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tier << " rank " << c.rank);
        EXPECT_EQ(TournamentSeasonRunner::MovedTier(c.tier, c.rank, rules), c.moved);
    }
}

TEST(SeasonRunnerRules, ABotsDayScoresAtItsHourOrOnceTheDayHasPassedAndSeedsRepeat) {
    const backend::TournamentRules rules = FlatBots();
    // Game-clock milliseconds of Monday 05:00 and the following hours.
    const UtcMillis monday = 20'822 * kDay + 5 * kHour;
    EXPECT_EQ(TournamentSeasonRunner::BotScore(7, rules, monday, monday), 0);
    // Monday's 02:00 lay before its start, so Monday counts once it has passed.
    EXPECT_EQ(TournamentSeasonRunner::BotScore(7, rules, monday, monday + 18 * kHour + 59 * 60'000), 0);
    EXPECT_EQ(TournamentSeasonRunner::BotScore(7, rules, monday, monday + 19 * kHour), 100);
    // Monday counts once it has passed and Tuesday to Sunday at their 02:00, which makes seven
    // scores. The next Monday's 02:00 has also gone by, but it lies outside the week and must not
    // make it 800.
    EXPECT_EQ(TournamentSeasonRunner::BotScore(7, rules, monday, monday + 7 * kDay), 700);
    // With FlatBots every draw gives the same number, so the repeat check takes the default rules
    // instead.
    const backend::TournamentRules drawn;
    EXPECT_EQ(TournamentSeasonRunner::BotScore(11, drawn, monday, monday + 7 * kDay),
              TournamentSeasonRunner::BotScore(11, drawn, monday, monday + 7 * kDay));
}

TEST(TournamentRecordText, TheElevenFieldsReadBackAndAForeignTextIsNoRecord) {
    // The ninth field packs placements in runs of five numbers, so its ten numbers are two
    // placements: rank 3 unpaid and rank 7 paid.
    const std::string text = "2027_1_11_1_0_0/1/2/0/0/3/27/10_5/1_1_1_3_0_1_2_2_7_1/0/";
    const TournamentRecord record = TournamentRecord::Parse(text);
    EXPECT_EQ(record.season, 1);
    EXPECT_EQ(record.tier, 2);
    EXPECT_EQ(record.placements.size(), 2u);
    EXPECT_EQ(record.Text(), text);
    EXPECT_EQ(TournamentRecord::Parse("Gold1").season, -1);
    // This text has the full eleven fields, but the first is no row of six numbers and the
    // placement list has three numbers where one placement takes five.
    EXPECT_EQ(TournamentRecord::Parse("d/1/2/0/0/3/27//1_1_1/0/").season, -1);
}

}  // namespace
