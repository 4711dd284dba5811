// A season on the embedded back end with its runner and three accounts: they join and post their
// runs' scores, are placed in Bronze beside bots, the week ends, the lobby's player is paid and
// moved, and once the season has ended play is refused.
#include "tests/lobby/LobbyFixture.h"

#include "backend/TournamentSeasonRunner.h"
#include "data/MultiString.h"
#include "modes/NowTournamentSeason.h"
#include "modes/TournamentData.h"
#include "modes/TournamentUI.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::DateTime;
constexpr backend::UtcMillis kHour = 3'600'000;
constexpr backend::UtcMillis kDay = 24 * kHour;
// Week 1 of season 1 ends on Monday 2027-01-11 01:00 game time.
constexpr backend::UtcMillis kWeekOneEnd = backend::ServerClock::kSampleStart + 5 * kDay + 13 * kHour;

class TournamentSeason : public lobbytest::OnlineLobby {
protected:
    TournamentSeason() {
        backend::TournamentRules rules;
        // Every bot scores 100 a day, 700 in a whole week.
        rules.botScoreMin = 100;
        rules.botScoreMax = 101;
        backend.SetTournamentRunner(std::make_shared<backend::TournamentSeasonRunner>(rules));
        client.UpdateUserTitleDisplayName("Mine", [](const backend::DisplayNameResult&) {}, {});
        app->RunFrames(2);
        LoginManager::displayName = "Mine";
    }
    ~TournamentSeason() override {
        LoginManager::displayName.clear();
        LoginManager::nowTournament.reset();
        LoginManager::nowTournamentSeason.reset();
    }

    // What a sign-in reads of the tournament: the season state, the schedule row and the record.
    void ReadAsSignIn(backend::UtcMillis utcNow) {
        backend.Clock().SetNow(utcNow);
        SetServerTime(DateTime::Of(1970, 1, 1).AddSeconds(static_cast<double>(utcNow / 1000)).AddHours(9));
        std::map<std::string, std::string> title;
        client.GetTitleData({"NowTournamentSeason", "TournamentSchedule"},
                            [&](const std::map<std::string, std::string>& data) { title = data; }, {});
        app->RunFrames(2);
        LoginManager::nowTournamentSeasonArray = Split(title["NowTournamentSeason"]);
        LoginManager::tournamentScheduleArray = Split(title["TournamentSchedule"]);
        LoginManager::CheckNowTournamentSeason();
        LoginManager::CheckTournamentSchedule();
        client.GetUserData({"TournamentTier"}, [](const backend::UserDataResult& r) {
            Player& player = *LoginManager::player;
            player.tournamentTierJsonString = r.data.at("TournamentTier").value;
            player.SetTournamentTierInfo();
        }, {});
        app->RunFrames(2);
    }
    static std::vector<std::string> Split(const std::string& text) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (;;) {
            const std::size_t at = text.find('/', start);
            parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos) return parts;
            start = at + 1;
        }
    }
    // Another player: signs in, joins and posts its week's score as its runs would.
    void OtherPlayer(const std::string& device, const std::string& name, int score) {
        const auto login = backend.Login(backend::IdentityKind::ANDROID_DEVICE, {backend.Settings().titleId, device, true, {}});
        ASSERT_TRUE(login.Ok());
        ASSERT_TRUE(backend.UpdateUserTitleDisplayName(login.Value().sessionTicket, name).Ok());
        ASSERT_TRUE(backend.UpdatePlayerStatistics(login.Value().sessionTicket, {{{"JoinTournament", 1}, {"Bronze1", score}}}).Ok());
    }
};

TEST_F(TournamentSeason, ThreePlayersArePlacedPaidAndMovedByRankAndTheEndedSeasonRefusesPlay) {
    SetStatistic("JoinTournament", 1);
    OtherPlayer("second", "Second", 700);
    OtherPlayer("third", "Third", 0);
    ReadAsSignIn(backend::ServerClock::kSampleStart + kHour);
    Player& player = *LoginManager::player;
    ASSERT_EQ(player.tournamentSeason, 1);
    EXPECT_EQ(player.tournamentTier, 1);
    // The lobby's player posts the sum of its week's best runs, as a run's end does.
    LoginManager::AddTournamentScore(900);
    app->RunFrames(2);
    LobbyUI* lobby = Enter();
    TournamentUI& screen = *lobby->tournamentUI;
    screen.UIOn();
    app->RunFrames(10);
    ASSERT_EQ(screen.rankInfoList.size(), 23u);
    EXPECT_EQ(screen.rankInfoList[0].id, client.PlayerId());
    EXPECT_EQ(screen.rankInfoList[0].score, 900);
    ASSERT_TRUE(screen.myData.has_value());
    EXPECT_EQ(screen.myData->rank, 1);
    screen.UIOff();

    // The week ends; the next sign-in reads the placement, the new tier and the new group.
    ReadAsSignIn(kWeekOneEnd + kHour);
    ASSERT_EQ(player.tournamentReward.size(), 1u);
    EXPECT_EQ(player.tournamentTier, 2);
    const int gold = player.GetGold();
    const int grants = lobby->grantsShown;
    screen.UIOn();
    app->RunFrames(10);
    EXPECT_EQ(lobby->grantsShown, grants + 1);
    // Season 1's Bronze first place: 40 jewels and 30,000 gold.
    EXPECT_EQ(player.GetGold() - gold, 30'000);
    EXPECT_EQ(player.tournamentReward[0].getReward, 1);
    EXPECT_EQ(player.tournamentGetReward[0], 1);
    std::vector<std::string> records;
    for (const auto& [name, argument] : backend.AdminScriptRecords(client.PlayerId())) {
        if (name == "recordGetTournamentReward") records.push_back(nlohmann::json::parse(argument).at("rewardString"));
    }
    EXPECT_EQ(records, std::vector<std::string>{"1_1_1"});
    // The other two: second ties the bots at 700 and stands above them, third is last and stays.
    backend::LeaderboardRequest silver;
    silver.statisticName = "SilverGroup1";
    silver.maxResultsCount = 35;
    std::size_t inSilver = 0;
    client.GetLeaderboard(silver, [&](const backend::LeaderboardResult& r) { inSilver = r.leaderboard.size(); }, {});
    app->RunFrames(2);
    EXPECT_EQ(inSilver, 2u);
    screen.UIOff();

    // After the season's end a play is refused.
    ReadAsSignIn(kWeekOneEnd + 28 * kDay + kHour);
    ASSERT_TRUE(LoginManager::nowTournamentSeason->end);
    lobby->lastTextPopup.clear();
    screen.UIOn();
    app->RunFrames(10);
    screen.PlayButtonClick();
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("messate_tournament_caculateTime"));
}

}  // namespace
