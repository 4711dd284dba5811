// The player's rows in the infinite-mode and tournament rankings of the sample lobby over the
// embedded back end: loaded from the leaderboard at entry, and following a new avatar pair or
// nickname while the lobby is open.
#include "tests/lobby/LobbyFixture.h"

#include "backend/Types.h"
#include "engine/FindChild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/ChangeNicknameUI.h"
#include "lobby/PlayerInfoIconObj.h"
#include "lobby/PlayerInfoPopup.h"
#include "modes/InfiniteModeRankUI.h"
#include "modes/InfiniteModeUI.h"
#include "modes/TournamentRankingObj.h"
#include "modes/TournamentUI.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Type = ItemData::ItemType;
using Rarity = ItemData::Rarity;

// Each ranking shows the player twice, in a row of their own and in the list, beside a rival. The
// tests change the account while the lobby is open, then check that both player rows follow in
// both rankings and that the rival's row does not.
class Rankings : public lobbytest::OnlineLobby {
protected:
    Rankings() {
        // The word list and its ready mark are static, so they are cleared before and after each
        // test to keep one test's list out of the next.
        LoginManager::badNicksReady = false;
        LoginManager::badNicks.clear();
        // Differs on purpose from the "Old" in the prepared rows, so a check can tell a row as
        // loaded from a row refreshed from the account.
        LoginManager::displayName = "Mine";
        // The equipment tutorial, due on a first lobby, would start after its real-time delay.
        Player& player = *LoginManager::player;
        // The assign also gives the list its full length, which the subscript on the next line
        // needs.
        player.unlockList.assign(Player::kUnlockCount, false);
        player.unlockList[static_cast<std::size_t>(Player::UnlockContents::ITEM)] = true;
    }
    ~Rankings() override {
        LoginManager::displayName.clear();
        LoginManager::badNicksReady = false;
        LoginManager::badNicks.clear();
    }

    // A rival above the player in both rankings, the player's own rows shown.
    LobbyUI& EnterWithRows() {
        LobbyUI& lobby = *Enter();
        // Entering the lobby sends ranking requests of its own. These frames let the replies
        // arrive before the lists are replaced by hand; a late reply could otherwise overwrite the
        // prepared rows.
        app->RunFrames(20);
        EXPECT_FALSE(LoginManager::tutorialOn);
        const std::string me = LoginManager::GetPlayerId();
        InfiniteModeRankUI& infinite = *InfiniteModeUI::LobbyRanking();
        infinite.rankList = {{"rival", 1, "profileIcon2", "profileIconFrame2", "Rival", 900},
                             {me, 2, "profileIcon1", "profileIconFrame1", "Old", 500}};
        // The player's own row is filled apart from the list, from the entry at index 1, which is
        // the player's. SetList then draws the list rows.
        infinite.myRankObj->Init(infinite.rankList[1]);
        infinite.SetList();
        TournamentUI& tournament = *lobby.tournamentUI;
        tournament.rankInfoList.clear();
        // The player goes in first with 500 and the rival second with 900. The insertion sorts by
        // score, so the rival ends at row 0 and the player at row 1 with rank 2.
        tournament.AddRankInfoListSortScore({me, "Old", 500, false, "profileIcon1", "profileIconFrame1"});
        tournament.AddRankInfoListSortScore({"rival", "Rival", 900, false, "profileIcon2", "profileIconFrame2"});
        tournament.SetList();
        return lobby;
    }

    // The player's own row and list row show icon and name; the rival's row is as loaded.
    static void ExpectMine(const RankingRow& own, const RankingRow& mine, const RankingRow& rival,
                           const std::string& icon, const std::string& name) {
        EXPECT_EQ(own.iconSprite->spriteName(), icon);
        EXPECT_EQ(own.nickNameLabel->text(), name);
        EXPECT_EQ(mine.iconSprite->spriteName(), icon);
        EXPECT_EQ(mine.nickNameLabel->text(), name);
        // Catches an update that reaches every row instead of just the player's.
        EXPECT_EQ(rival.iconSprite->spriteName(), "profileIcon2");
        EXPECT_EQ(rival.nickNameLabel->text(), "Rival");
    }

    // Expects the order that EnterWithRows prepares: the rival in row 0, the player in row 1. A
    // failed ASSERT leaves this helper but not the calling test, and a failure in the infinite
    // mode block skips the tournament block.
    static void ExpectBothRankings(LobbyUI& lobby, const std::string& icon, const std::string& name) {
        {
            SCOPED_TRACE("infinite mode");
            const InfiniteModeRankUI& infinite = *InfiniteModeUI::LobbyRanking();
            const auto rows = infinite.ShownRows();
            ASSERT_EQ(rows.size(), 2u);
            ExpectMine(*infinite.myRankObj, *rows[1], *rows[0], icon, name);
        }
        {
            SCOPED_TRACE("tournament");
            const TournamentUI& tournament = *lobby.tournamentUI;
            ASSERT_EQ(tournament.rows.size(), 2u);
            // Checked before the optional is read on the next line.
            ASSERT_TRUE(tournament.myData.has_value());
            EXPECT_EQ(tournament.myData->rank, 2);
            ExpectMine(*tournament.myRankingObj, *tournament.rows[1], *tournament.rows[0], icon, name);
        }
    }
};

TEST_F(Rankings, AnAppliedAvatarPairShowsOnThePlayersRankingRows) {
    LobbyUI& lobby = EnterWithRows();
    // The state before the change, so that the last check proves a change and not a value that was
    // there all along.
    ExpectBothRankings(lobby, "profileIcon1", "Old");
    // The icon is locked until this reward, and a locked icon cannot be applied.
    lobby.GetRewardItem(ServerScriptManager::CSType::post, "Got", {Type::PROFILEICON}, {"profileIcon4"}, {1},
                        {Rarity::COMMON});
    PlayerInfoPopup& popup = *lobby.playerInfoPopup;
    popup.UIOn();
    for (const PlayerInfoIconObj* cell : popup.iconObjList) {
        if (cell->data.uid == "profileIcon4") popup.SelectIcon(cell->index);
    }
    popup.ChangeButtonClick();
    ASSERT_EQ(LoginManager::playerIcon, "profileIcon4");
    // The name changes as well, from "Old" to the account's "Mine": applying a pair refreshes the
    // whole row from the account, not just its icon.
    ExpectBothRankings(lobby, "profileIcon4", LoginManager::displayName);
}

TEST_F(Rankings, ANewNicknameShowsOnThePlayersRankingRows) {
    // Replaces the fixture's "Mine" before the lobby is entered, so the account starts with the
    // name that ChangeNicknameUI gives.
    LoginManager::displayName = ChangeNicknameUI::GivenName();
    LobbyUI& lobby = EnterWithRows();
    lobby.playerInfoPopup->UIOn();
    engine::FindChildComponent<engine::UIButton>(lobby.playerInfoPopup->ui, "NicknameButton")->onClick.Execute();
    ChangeNicknameUI& panel = *lobby.changeNicknameUI;
    // The field is clicked before the text is set, the order in which a player would use it.
    panel.InputClick();
    panel.input->SetValue("Renamed");
    panel.ChangeButtonClick();
    // The new name goes through the back end; displayName is checked after these frames, once the
    // answer has had time to arrive.
    app->RunFrames(2);
    ASSERT_EQ(LoginManager::displayName, "Renamed");
    ExpectBothRankings(lobby, "profileIcon1", "Renamed");
    // The stored entry must change along with the label, or the next SetList would draw the former
    // name again.
    EXPECT_EQ(InfiniteModeUI::LobbyRanking()->rankList[1].nickname, "Renamed");
}

TEST_F(Rankings, TheLobbyEntryLoadsTheInfiniteRankingWithSharedRanks) {
    // A second client on the same embedded back end stands for another device with its own
    // account, so both accounts meet in one leaderboard.
    backend::EmbeddedClient rival(backend);
    rival.LoginWithCustomID({backend.Settings().titleId, "device-2", true, {}}, [](const auto&) {}, {});
    rival.UpdateUserTitleDisplayName("Rival", [](const auto&) {}, {});
    rival.UpdateAvatarUrl("profileIcon3/", [](const auto&) {}, {});
    rival.UpdatePlayerStatistics({{{"InfiniteScore", 120}}}, [](const backend::Empty&) {}, {});
    client.UpdateUserTitleDisplayName("Runner", [](const auto&) {}, {});
    client.UpdateAvatarUrl("profileIcon4/profileIconFrame2", [](const auto&) {}, {});
    // Lets the writes of both accounts finish before the lobby asks for the ranking.
    app->RunFrames(2);
    // The player's score is not posted here, just kept locally. The entry has to upload it before
    // it reads the list; otherwise the list would hold Rival alone.
    LoginManager::player->infiniteModeDistance = 120;

    Enter();
    app->RunFrames(4);
    const InfiniteModeRankUI& ranking = *InfiniteModeUI::LobbyRanking();
    ASSERT_EQ(ranking.rankList.size(), 2u) << "the better distance went up before the list was read";
    // With equal scores the order of the two rows is left open, so each row is told apart by its
    // nickname.
    for (const InfiniteModeRankData& row : ranking.rankList) {
        SCOPED_TRACE(row.nickname);
        // Two scores of 120 give ranks 1 and 1, not 1 and 2.
        EXPECT_EQ(row.rank, 1) << "equal scores share the first rank";
        EXPECT_EQ(row.score, 120);
        if (row.nickname == "Rival") {
            EXPECT_EQ(row.icon, "profileIcon3");
            EXPECT_EQ(row.frame, "profileIconFrame1") << "an empty frame part shows the default";
        } else {
            EXPECT_EQ(row.nickname, "Runner");
            EXPECT_EQ(row.frame, "profileIconFrame2");
        }
    }
    ASSERT_TRUE(ranking.myRankObj->rankData.has_value());
    EXPECT_EQ(ranking.myRankObj->nickNameLabel->text(), "Runner");
    EXPECT_EQ(ranking.myRankObj->iconSprite->spriteName(), "profileIcon4");
    // Both marks have to be down at the end, the one for the list and the one for the player's own
    // rank.
    EXPECT_FALSE(ranking.loadRankCheck);
    EXPECT_FALSE(ranking.loadMyRankCheck);
}

// ScoreText is static and needs no lobby. The limit itself is shortened: 9,999 stays plain and
// 10,000 becomes 10.0K. Thousands keep one decimal and millions two, with the rest cut: 999,999 is
// 999.999 thousand and shows as 999.9K, where rounding would give 1000.0K.
TEST(RankingRows, TournamentScoresShortenAboveTenThousand) {
    struct Case {
        const char* name;
        int score;
        const char* shown;
    };
    const Case cases[] = {
        {"four digits", 9'999, "9999"},
        {"ten thousand", 10'000, "10.0K"},
        {"one decimal", 12'345, "12.3K"},
        {"cut, not rounded", 999'999, "999.9K"},
        {"a million", 1'000'000, "1.00M"},
        {"two digits kept", 1'234'567, "1.23M"},
        {"a zero kept", 2'005'000, "2.00M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TournamentRankingObj::ScoreText(c.score), c.shown);
    }
}

}  // namespace
