// The tournament screen over the sample lobby and the embedded back end with its season runner:
// the merged group, the payment of placements, tier claims, the play button and the reward popup.
#include "tests/lobby/LobbyFixture.h"

#include "backend/TournamentSeasonRunner.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "events/AchievementData.h"
#include "lobby/GetItemPopup.h"
#include "modes/NowTournamentSeason.h"
#include "modes/TournamentData.h"
#include "modes/TournamentRewardPopup.h"
#include "modes/TournamentUI.h"
#include "online/Timer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::DateTime;

// Fixture with the player already joined to season 1 in Bronze, in week 1. It does not enter the
// lobby itself, so a test can still change the player, the season or the reward rows before the
// screens read them.
class TournamentScreen : public lobbytest::OnlineLobby {
protected:
    TournamentScreen() {
        backend.SetTournamentRunner(runner);
        SetSeason(1, 1, false);
        // The season runs from Monday 05:00 to one second before 05:00 on a Monday 35 days later,
        // which makes five weeks.
        auto row = std::make_shared<TournamentData>();
        row->season = 1;
        row->startDate = DateTime::Of(2027, 1, 4, 5, 0, 0);
        row->endDate = DateTime::Of(2027, 2, 8, 4, 59, 59);
        row->stage = 1;
        row->boss = "20301";
        row->midBossString = "20302_20302_20302_20302_20302";
        row->mapString = "1_2_3_4_5";
        // Must follow the assignments of the underscore-joined texts, since it works from them.
        row->SetDataByString();
        LoginManager::nowTournament = row;
        Player& player = *LoginManager::player;
        player.tournamentSeason = 1;
        player.tournamentTier = 1;
        player.tournamentMinRank = 0;
        // The request is answered over the next frames and its callback does nothing, so the login
        // state's copy of the name is set by hand afterwards.
        client.UpdateUserTitleDisplayName("Mine", [](const backend::DisplayNameResult&) {}, {});
        app->RunFrames(2);
        LoginManager::displayName = "Mine";
    }
    // These are statics that outlive the fixture; left set, they would carry this season and name
    // into the next test.
    ~TournamentScreen() override {
        LoginManager::displayName.clear();
        LoginManager::nowTournament.reset();
        LoginManager::nowTournamentSeason.reset();
    }
    // Installs a new state object instead of editing the current one. An open screen does not
    // redraw by itself: a test that switches season midway calls the screen's or popup's own
    // setter afterwards.
    static void SetSeason(int season, int week, bool end) {
        auto state = std::make_shared<NowTournamentSeason>();
        state->season = season;
        state->week = week;
        state->end = end;
        LoginManager::nowTournamentSeason = state;
    }
    // The back end's Bronze group: this player and a rival placed beside twenty bots.
    std::string PlaceGroup() {
        // The rival logs in on the back end directly, so the fixture's client stays signed in as
        // the player.
        const auto rival = backend.Login(backend::IdentityKind::CUSTOM, {backend.Settings().titleId, "rival", true, {}});
        EXPECT_TRUE(rival.Ok());
        EXPECT_TRUE(backend.UpdateUserTitleDisplayName(rival.Value().sessionTicket, "Rival").Ok());
        // Both must carry the statistic before the runner catches up, so that one pass places them
        // in the same group.
        for (const std::string& id : {client.PlayerId(), rival.Value().playerId}) {
            EXPECT_TRUE(backend.AdminSetStatistic(id, "JoinTournament", 1).Ok());
        }
        runner->CatchUp(backend);
        return rival.Value().playerId;
    }
    // Enters the lobby, opens the screen and runs ten frames so the group's requests are answered.
    // Whatever the first load should see has to be set up before this call.
    TournamentUI& Open() {
        LobbyUI* lobby = Enter();
        lobby->tournamentUI->UIOn();
        app->RunFrames(10);
        return *lobby->tournamentUI;
    }
    // A missing label reads as empty text, so the comparison fails instead of dereferencing null.
    std::string Shown(const engine::UILabel* label) const { return label != nullptr ? label->text() : ""; }

    // Shared with the back end, and kept here so PlaceGroup can drive it by hand. As a member it
    // exists before the constructor body hands it over.
    std::shared_ptr<backend::TournamentSeasonRunner> runner = std::make_shared<backend::TournamentSeasonRunner>();
};

TEST_F(TournamentScreen, TheGroupMergesPlayersAndBotsByScorePlayersFirstOnTies) {
    const std::string rival = PlaceGroup();
    ASSERT_TRUE(backend.AdminSetStatistic(client.PlayerId(), "Bronze1", 500).Ok());
    ASSERT_TRUE(backend.AdminSetStatistic(rival, "Bronze1", 900).Ok());
    // The bots' ids are known only to the back end, so they are read from the bot board. The
    // callback fills a local list, which is why the frames have to run before the size is checked.
    backend::LeaderboardRequest bots;
    bots.statisticName = "BronzeGroup2";
    bots.maxResultsCount = 20;
    std::vector<std::string> botIds;
    client.GetLeaderboard(bots, [&](const backend::LeaderboardResult& r) {
        for (const auto& entry : r.leaderboard) botIds.push_back(entry.playerId);
    }, {});
    app->RunFrames(2);
    ASSERT_EQ(botIds.size(), 20u);
    // One bot ties with the player at 500 and the other nineteen stay at 100, so the expected
    // order is the rival at 900, the player, then the tied bot.
    for (std::size_t i = 0; i < 20; ++i) {
        ASSERT_TRUE(backend.AdminSetStatistic(botIds[i], "Bronze2", i == 0 ? 500 : 100).Ok());
    }
    TournamentUI& screen = Open();
    EXPECT_FALSE(screen.loading);
    // Two players and twenty bots.
    ASSERT_EQ(screen.rankInfoList.size(), 22u);
    EXPECT_EQ(screen.rankInfoList[0].name, "Rival");
    EXPECT_EQ(screen.rankInfoList[1].id, client.PlayerId());
    EXPECT_TRUE(screen.rankInfoList[2].bot);
    EXPECT_EQ(screen.rankInfoList[2].name, "Kestrel");
    EXPECT_EQ(screen.rankInfoList[2].icon, "profileIcon2");
    ASSERT_TRUE(screen.myData.has_value());
    // Ranks count from 1 while the list counts from 0, so index 1 is rank 2.
    EXPECT_EQ(screen.myData->rank, 2);
    EXPECT_EQ(Shown(screen.myRankingObj->rankLabel), "2");
    ASSERT_FALSE(screen.rows.empty());
    EXPECT_EQ(Shown(screen.rows[0]->nickNameLabel), "Rival");
    // The list keeps views for the rows in sight only.
    EXPECT_LT(screen.rows.size(), 22u);
}

TEST_F(TournamentScreen, LastWeeksScoreCountsZeroAndTheGroupReloadsOnlyAfterThirtyMinutesOrAFailure) {
    PlaceGroup();
    ASSERT_TRUE(backend.AdminSetStatistic(client.PlayerId(), "Bronze1", 700).Ok());
    backend.SetTesterPlayerIds({client.PlayerId()});
    bool started = false;
    // Raising the statistic's version starts a new week: the 700 belongs to the version before it,
    // so the screen has to show 0 rather than the old score.
    client.IncrementPlayerStatisticVersion("Bronze1", [&](const backend::StatisticVersion&) { started = true; }, {});
    app->RunFrames(2);
    ASSERT_TRUE(started);
    TournamentUI& screen = Open();
    ASSERT_TRUE(screen.myData.has_value());
    EXPECT_EQ(screen.myData->score, 0);
    // The new score is on the back end, but reopening so soon after the last load keeps the group
    // already held, so 0 is still shown.
    ASSERT_TRUE(backend.AdminSetStatistic(client.PlayerId(), "Bronze1", 800).Ok());
    screen.UIOff();
    screen.UIOn();
    app->RunFrames(10);
    EXPECT_EQ(screen.myData->score, 0);
    screen.UIOff();
    // Thirty minutes of physics steps later.
    screen.lastLoadTime = engine::Time::fixedTime() - TournamentUI::kReloadSeconds;
    // Fails just the next leaderboard request. The reload is due by now, so this opening uses up
    // the failure; it must still clear the loading flag and keep the old data.
    client.Faults().FailNext(backend::Operation::GET_LEADERBOARD, 1, Down());
    screen.UIOn();
    app->RunFrames(10);
    EXPECT_FALSE(screen.loading);
    EXPECT_EQ(screen.myData->score, 0);
    // No time is wound back here: the failed load alone makes this opening load again, and the 800
    // arrives at last.
    screen.UIOff();
    screen.UIOn();
    app->RunFrames(10);
    EXPECT_EQ(screen.myData->score, 800);
}

TEST_F(TournamentScreen, TheBoardsFollowTheTierAndAvatarTextsFallBackToTheDefaults) {
    // Tier -1, a player without a tier, reads the Bronze boards. Players and bots add up to 50 in
    // each row: 30 + 20, 35 + 15, 40 + 10 and 50 + 0.
    const struct {
        int tier;
        const char* players;
        int playerCount;
        int bots;
    } tiers[] = {{-1, "BronzeGroup1", 30, 20}, {1, "BronzeGroup1", 30, 20}, {2, "SilverGroup1", 35, 15},
                 {3, "GoldGroup1", 40, 10}, {4, "PlatinumGroup1", 50, 0}};
    for (const auto& c : tiers) {
        SCOPED_TRACE(c.tier);
        const auto boards = TournamentUI::BoardsOf(c.tier);
        EXPECT_STREQ(boards.playerBoard, c.players);
        EXPECT_EQ(boards.players, c.playerCount);
        EXPECT_EQ(boards.bots, c.bots);
    }
    // The text is the icon, a slash and the frame. Without a slash the whole text is the icon, and
    // a part that is empty or absent falls back to its first picture.
    const struct {
        const char* avatar;
        const char* icon;
        const char* frame;
    } avatars[] = {{"profileIcon3", "profileIcon3", "profileIconFrame1"},
                   {"/profileIconFrame2", "profileIcon1", "profileIconFrame2"},
                   {"", "profileIcon1", "profileIconFrame1"},
                   {"profileIcon2/profileIconFrame3", "profileIcon2", "profileIconFrame3"}};
    for (const auto& c : avatars) {
        SCOPED_TRACE(c.avatar);
        EXPECT_EQ(TournamentUI::AvatarKeys(c.avatar), (std::pair<std::string, std::string>{c.icon, c.frame}));
    }
}

TEST_F(TournamentScreen, OpeningPaysEveryUnpaidPlacementInOneGrantWithOneRecordText) {
    Player& player = *LoginManager::player;
    player.tournamentTier = 2;
    // Two placements at rank 3, one in Bronze and one in Silver. The closing 0 is getReward, which
    // turns to 1 once the placement is paid.
    player.tournamentReward = {{1, 1, 1, 3, 0}, {1, 2, 2, 3, 0}};
    // Taken before the lobby is entered, so the differences below also cover anything paid on the
    // way in. The grant counter is read after entering and covers the opening alone.
    const int gold = player.GetGold();
    const int jewels = player.GetJewel();
    LobbyUI* lobby = Enter();
    const int grants = lobby->grantsShown;
    lobby->tournamentUI->UIOn();
    app->RunFrames(10);
    // Season 1's rows: Bronze ranks 2 to 3 pay 38 jewels and 28,500 gold, Silver 76 and 57,000.
    EXPECT_EQ(lobby->grantsShown, grants + 1);
    // Both placements are summed into one grant: 28,500 + 57,000 gold and 38 + 76 jewels.
    EXPECT_EQ(player.GetGold() - gold, 85'500);
    EXPECT_EQ(player.GetJewel() - jewels, 114);
    EXPECT_EQ(player.tournamentReward[0].getReward, 1);
    EXPECT_EQ(player.tournamentReward[1].getReward, 1);
    // Tier claims are kept apart from placements: 0 is a tier not reached, 1 one open to claim, 2
    // one claimed. Tier 2 opens the first two, and paying placements leaves them unclaimed.
    EXPECT_EQ(player.tournamentGetReward, (std::array<int, 4>{1, 1, 0, 0}));
    int records = 0;
    for (const auto& [name, argument] : backend.AdminScriptRecords(client.PlayerId())) {
        if (name != "recordGetTournamentReward") continue;
        ++records;
        // One record covers both placements, joined by a slash.
        EXPECT_EQ(nlohmann::json::parse(argument).at("rewardString"), "1_1_3/1_2_3");
    }
    EXPECT_EQ(records, 1);
    // Opening again must pay nothing, because both placements are now marked as paid.
    lobby->tournamentUI->UIOff();
    lobby->tournamentUI->UIOn();
    app->RunFrames(10);
    EXPECT_EQ(lobby->grantsShown, grants + 1);
}

TEST_F(TournamentScreen, TierClaimsOpenWithTheTierGrantBoxesAsEquipmentAndRefuseOtherwise) {
    Player& player = *LoginManager::player;
    player.tournamentTier = 2;
    LobbyUI* lobby = Enter();
    TournamentRewardPopup& popup = *lobby->tournamentUI->tournamentRewardPopup;
    ASSERT_EQ(popup.tierRewardList.size(), 4u);
    EXPECT_EQ(player.tournamentGetReward, (std::array<int, 4>{1, 1, 0, 0}));
    EXPECT_TRUE(popup.CheckRedDot());
    // The list counts from 0, so index 2 is Gold, one tier above this Silver player: its button is
    // greyed and a click only brings up the message.
    TournamentTierRewardObj& gold = *popup.tierRewardList[2];
    EXPECT_EQ(gold.getButton->spriteName(), "common_box_103");
    gold.GetButtonClick();
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_tournament_tier_reward"));
    TournamentTierRewardObj& silver = *popup.tierRewardList[1];
    // The claim is answered over the following frames, so its result is checked only after they
    // have run.
    silver.GetButtonClick();
    app->RunFrames(30);
    // Silver's row: 100 jewels and a random box of count 3.
    EXPECT_EQ(lobby->purchaseEquipList.size(), 3u);
    EXPECT_EQ(player.tournamentGetReward[1], 2);
    EXPECT_TRUE(silver.checkObj->activeSelf());
    EXPECT_FALSE(silver.getButton->gameObject()->activeSelf());
    // The button is hidden by now, so the handler is called directly: it has to refuse a second
    // claim on its own.
    silver.GetButtonClick();
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_attendance_alreadyGet"));
}

TEST_F(TournamentScreen, TheEquipmentABoxOfAPlacementOrATierPaysCountsOnceWhereTheGrantMakesIt) {
    // The sample's placement rows pay no box: Bronze ranks 2 to 3 also pay two boxes 101 here.
    for (const auto& row : *store->GetTournamentRewardTierSeasonList(1, 1)) {
        // The bracket covering rank 2 is also the one that pays the player's rank 3. The row is
        // changed in the store itself, before the lobby is entered, and its uid and quantity lists
        // must grow together.
        if (!row->Covers(2)) continue;
        row->rewardUid.push_back("101");
        row->rewardQuantity.push_back(2);
    }
    Player& player = *LoginManager::player;
    player.tournamentTier = 2;
    player.tournamentReward = {{1, 1, 1, 3, 0}};
    LobbyUI* lobby = Enter();
    // The counter is set up before its starting value is read, and both come before the opening
    // that pays.
    player.InitAchievement();
    const int equipment = static_cast<int>(AchievementData::ClearCondition::GETEQUIPMENT);
    const int before = player.achievementDic.At(equipment);
    lobby->tournamentUI->UIOn();
    app->RunFrames(30);
    ASSERT_EQ(player.tournamentReward[0].getReward, 1);
    // The expected count is the number of equipment lines the grant made, not the number of boxes.
    // At least one is required, or the comparison below would hold with nothing granted.
    const int placed = static_cast<int>(lobby->purchaseEquipList.size());
    EXPECT_GE(placed, 1);
    EXPECT_EQ(player.achievementDic.At(equipment), before + placed) << "the placement's grant's merged lines, once";
    // Silver's tier row, a box 101 of count 3, claimed through the popup's tier tab.
    TournamentUI& screen = *lobby->tournamentUI;
    TournamentRewardPopup& popup = *screen.tournamentRewardPopup;
    // The popup of the first grant is closed first, so it cannot take the taps meant for the
    // screen.
    lobby->getItemPopup->UIOff();
    // The order matters: the first tap opens the popup, the second shows its tier tab and the
    // third claims Silver. Each position is read just before its tap, after the previous tap's
    // frames have run.
    for (const engine::GameObject* button : {screen.ui->transform().Find("RewardButton")->gameObject(),
                                             popup.tierRewardButton->gameObject(), popup.tierRewardList[1]->getButton->gameObject()}) {
        engine::Input::TapPointer(app->ui().WorldToScreen(button->transform().position()));
        app->RunFrames(30);
    }
    ASSERT_EQ(player.tournamentGetReward[1], 2);
    // The list holds the latest grant alone, so the placement's lines are added from the number
    // saved earlier.
    EXPECT_EQ(player.achievementDic.At(equipment), before + placed + static_cast<int>(lobby->purchaseEquipList.size()))
        << "the tier's grant's merged lines, once";
}

TEST_F(TournamentScreen, ANewSeasonReopensClaimedTiersTheTierStillCoversAndATierlessPlayerHasNone) {
    Player& player = *LoginManager::player;
    // The claims were last set for season 0 while season 1 is running. That mismatch triggers the
    // reset, which turns the two claimed tiers from 2 back to 1.
    player.tournamentGetRewardSeason = 0;
    player.tournamentGetReward = {2, 2, 0, 0};
    player.tournamentTier = 2;
    LobbyUI* lobby = Enter();
    EXPECT_EQ(player.tournamentGetReward, (std::array<int, 4>{1, 1, 0, 0}));
    EXPECT_EQ(player.tournamentGetRewardSeason, 1);
    player.tournamentTier = -1;
    // Set back to 0 so that SetReward sees a new season again; without a tier, nothing is open to
    // claim.
    player.tournamentGetRewardSeason = 0;
    lobby->tournamentUI->SetReward();
    EXPECT_EQ(player.tournamentGetReward, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(TournamentScreen, ThursdaysCountingHoursAndAnEndedSeasonRefusePlay) {
    // A Thursday at 03:00, inside the counting hours, with the season itself still running.
    SetServerTime(DateTime::Of(2027, 1, 7, 3, 0, 0));
    TournamentUI& screen = Open();
    EXPECT_EQ(screen.playButton->spriteName(), "common_box_103");
    EXPECT_FALSE(screen.CheckRedDot() && screen.playButtonRedDot->activeSelf());
    EXPECT_FALSE(screen.playButtonRedDot->activeSelf());
    // The scene name is static, so it is cleared to show that the refused click starts nothing.
    LoadingSceneController::nextScene.clear();
    screen.PlayButtonClick();
    EXPECT_EQ(LobbyUI::instance->lastTextPopup, MultiString::Text("messate_tournament_caculateTime"));
    EXPECT_TRUE(LoadingSceneController::nextScene.empty());
    // Friday noon lies outside the counting hours, so the refusal that follows comes from the
    // ended season alone.
    SetServerTime(DateTime::Of(2027, 1, 8, 12, 0, 0));
    SetSeason(1, 5, true);
    screen.SetPlayButton();
    EXPECT_EQ(screen.playButton->spriteName(), "common_box_103");
    // The same message is expected a second time, so the first one must not be left to satisfy the
    // check.
    LobbyUI::instance->lastTextPopup.clear();
    screen.PlayButtonClick();
    EXPECT_EQ(LobbyUI::instance->lastTextPopup, MultiString::Text("messate_tournament_caculateTime"));
    // Same hour, season running again: only the end flag has changed, and the button now starts
    // the run.
    SetSeason(1, 1, false);
    screen.SetPlayButton();
    EXPECT_EQ(screen.playButton->spriteName(), "common_box_102");
    screen.PlayButtonClick();
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");
    EXPECT_EQ(LoginManager::stageMode, StageMode::TOURNAMENT);
}

TEST_F(TournamentScreen, TheFreeEntryOpensAgainAtFiveAndWeekTwoShowsOnDayTen) {
    Player& player = *LoginManager::player;
    // Used at 04:30 and looked at again at 05:10 on the same date. The day turns at 05:00, so the
    // free entry is back although the calendar date has not changed.
    player.tournamentFreeUseDate = DateTime::Of(2027, 1, 14, 4, 30, 0);
    SetServerTime(DateTime::Of(2027, 1, 14, 5, 10, 0));
    TournamentUI& screen = Open();
    EXPECT_EQ(Shown(screen.freeCountLabel), MultiString::Format(MultiString::Text("word_remainFreeCount"), {"1"}));
    EXPECT_TRUE(screen.freeCostObj->activeSelf());
    EXPECT_FALSE(screen.costObj->activeSelf());
    EXPECT_EQ(player.tournamentFreeCount, 1);
    // Ten days after the start: week 2, ending four days less four hours from the 14th's start.
    EXPECT_EQ(Shown(screen.resetLabel), MultiString::Format(MultiString::Text("word_tournament_week"), {"2"}));
    EXPECT_EQ(screen.resetTimer->endTime, DateTime::Of(2027, 1, 18, 1, 0, 0));
    EXPECT_TRUE(screen.resetTimer->timerOn);
    // The season's last second is 04:59:59, and this timer too is set four hours earlier.
    EXPECT_EQ(screen.seasonEndTimer->endTime, DateTime::Of(2027, 2, 8, 0, 59, 59));
}

TEST_F(TournamentScreen, APlayerNotYetPlacedSeesTheBeforeJoinViewInBronzeWithRankZero) {
    Player& player = *LoginManager::player;
    // A player season that differs from the running one means not yet placed, even though the
    // fixture's tier is already Bronze.
    player.tournamentSeason = 0;
    player.tournamentLastSaveScore = 1234;
    TournamentUI& screen = Open();
    EXPECT_TRUE(screen.beforeJoinObj->activeSelf());
    EXPECT_EQ(screen.tierIconSprite->spriteName(), "tier_icon_bronze");
    EXPECT_EQ(Shown(screen.tierLabel), MultiString::Text("word_tournament_tier_1"));
    ASSERT_TRUE(screen.myData.has_value());
    EXPECT_EQ(screen.myData->rank, 0);
    EXPECT_EQ(Shown(screen.myRankingObj->rankLabel), "0");
    EXPECT_FALSE(screen.myRankingObj->rankBGSprite->gameObject()->activeSelf());
    // The score shown is the last one saved on the player, since there is no group to take it
    // from.
    EXPECT_EQ(Shown(screen.scoreLabel), "1234");
}

// The season's boss before joining is row 300's, and the tournament rows' uids read as their
// short forms: each preview is its own picture, sized to the boss width above its position.
TEST_F(TournamentScreen, TheBossPreviewShowsTheRowsPictureSizedAndLifted) {
    struct Case {
        const char* name;
        int season;
        const char* boss;
        const char* picture;
    };
    TournamentUI& screen = *Enter()->tournamentUI;
    // The first two cases share the boss uid and differ only in the player's season, so the change
    // of picture comes from having joined.
    for (const Case& c : {Case{"before joining", 0, "20301", "card_boss_10"}, Case{"joined", 1, "20301", "card_boss_0"},
                          Case{"joined, the mid boss row", 1, "20302", "card_boss_1"}}) {
        SCOPED_TRACE(c.name);
        LoginManager::player->tournamentSeason = c.season;
        LoginManager::nowTournament->boss = c.boss;
        screen.UIOn();
        app->RunFrames(10);
        EXPECT_EQ(screen.bossSprite->spriteName(), c.picture);
        // The pictures are 240 by 200: wider than high, so the width is the boss width.
        EXPECT_EQ(screen.bossSprite->width(), 300);
        // The height follows the picture's proportions: 300 * 200 / 240 = 250.
        EXPECT_EQ(screen.bossSprite->height(), 250);
        EXPECT_FLOAT_EQ(screen.bossSprite->transform().localPosition().y, 128);
        EXPECT_FALSE(screen.bossSubSprite->gameObject()->activeSelf());
        // Closed so that the next case goes through a full opening on the same screen object.
        screen.UIOff();
    }
}

// A player's tap on each of the screen's buttons reaches it, over the screen's background and
// clear of its close button.
TEST_F(TournamentScreen, EachButtonOfTheScreenOpensWhatItNamesWhenTapped) {
    struct Case {
        const char* button;
        engine::GameObject* TournamentUI::*opened;
    };
    TournamentUI& screen = Open();
    // A null member stands for the reward popup, whose object belongs to the popup's own class and
    // not to the screen.
    for (const Case& c : {Case{"RewardButton", nullptr}, Case{"ScoreButton", &TournamentUI::scorePopupObj},
                          Case{"HelpButton", &TournamentUI::helpUI}}) {
        SCOPED_TRACE(c.button);
        const engine::Transform* button = screen.ui->transform().Find(c.button);
        ASSERT_NE(button, nullptr);
        engine::Input::TapPointer(app->ui().WorldToScreen(button->position()));
        app->RunFrames(2);
        engine::GameObject* opened = c.opened != nullptr ? screen.*c.opened : screen.tournamentRewardPopup->ui;
        EXPECT_TRUE(opened->activeSelf());
        // Hidden directly and not through its close button, so the next case's button is uncovered
        // whatever the popup's layout.
        engine::Show(opened, false);
        EXPECT_TRUE(screen.IsOpen());
    }
}

TEST_F(TournamentScreen, TheRewardPopupTakesTapsBesideItsRowsAndItsOwnButtonsStillWork) {
    LoginManager::player->tournamentTier = 2;
    TournamentUI& screen = Open();
    TournamentRewardPopup& popup = *screen.tournamentRewardPopup;
    const auto at = [&](const engine::GameObject* object) {
        return app->ui().WorldToScreen(object->transform().position());
    };
    const auto tap = [&](const engine::GameObject* object) {
        engine::Input::TapPointer(at(object));
        app->RunFrames(2);
    };
    tap(screen.ui->transform().Find("RewardButton")->gameObject());
    ASSERT_TRUE(popup.ui->activeSelf());
    // The screen's buttons lying beside the popup's rows are out of reach while it is open.
    for (const char* name : {"ScoreButton", "PlayButton", "RewardButton"}) {
        SCOPED_TRACE(name);
        const engine::GameObject* below = screen.ui->transform().Find(name)->gameObject();
        // Raycast gives the object a tap would reach. Any part of the popup will do, as long as it
        // is not the button lying below.
        const engine::GameObject* hit = app->ui().Raycast(at(below));
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->transform().IsChildOf(&popup.ui->transform())) << hit->name;
        // The tap that lands on the popup must neither close it nor pass through to the screen's
        // button.
        tap(below);
        EXPECT_TRUE(popup.ui->activeSelf());
        EXPECT_FALSE(screen.scorePopupObj->activeSelf());
    }
    tap(popup.tierRewardButton->gameObject());
    EXPECT_TRUE(popup.rewardTierObj->activeSelf());
    const TournamentTierRewardObj& silver = *popup.tierRewardList[1];
    // What blocks the screen must not cover the popup's own controls: the hit has to be the claim
    // button itself.
    EXPECT_EQ(app->ui().Raycast(at(silver.getButton->gameObject())), silver.getButton->gameObject());
    tap(popup.ui->transform().Find("CloseButton")->gameObject());
    EXPECT_FALSE(popup.ui->activeSelf());
    EXPECT_TRUE(screen.IsOpen());
}

// The score and help popups hold the screen's taps while open, as the reward popup does, and close
// by their own button.
TEST_F(TournamentScreen, TheScoreAndHelpPopupsTakeTapsBesideThemAndCloseByTheirButton) {
    struct Case {
        const char* button;
        engine::GameObject* TournamentUI::*popup;
    };
    TournamentUI& screen = Open();
    const auto at = [&](const engine::GameObject* object) {
        return app->ui().WorldToScreen(object->transform().position());
    };
    const auto tap = [&](const engine::GameObject* object) {
        engine::Input::TapPointer(at(object));
        app->RunFrames(2);
    };
    const auto button = [&](const char* name) { return screen.ui->transform().Find(name)->gameObject(); };
    for (const Case& c : {Case{"ScoreButton", &TournamentUI::scorePopupObj}, Case{"HelpButton", &TournamentUI::helpUI}}) {
        SCOPED_TRACE(c.button);
        engine::GameObject* popup = screen.*c.popup;
        tap(button(c.button));
        ASSERT_TRUE(popup->activeSelf());
        // The button that opened the popup is checked as well, so a second tap on it cannot reach
        // the screen.
        for (const char* name : {"PlayButton", "RewardButton", "ScoreButton", "HelpButton"}) {
            SCOPED_TRACE(name);
            const engine::GameObject* hit = app->ui().Raycast(at(button(name)));
            ASSERT_NE(hit, nullptr);
            EXPECT_TRUE(hit->transform().IsChildOf(&popup->transform())) << hit->name;
        }
        LoadingSceneController::nextScene.clear();
        tap(button("PlayButton"));
        EXPECT_TRUE(LoadingSceneController::nextScene.empty()) << "no run starts from under the popup";
        EXPECT_FALSE(screen.tournamentRewardPopup->ui->activeSelf());
        // The close button must shut the popup alone and leave the screen open.
        tap(popup->transform().Find("CloseButton")->gameObject());
        EXPECT_FALSE(popup->activeSelf());
        EXPECT_TRUE(screen.IsOpen());
    }
}

TEST_F(TournamentScreen, TheScreenStaysOpenWhileItsGroupLoads) {
    PlaceGroup();
    LobbyUI* lobby = Enter();
    TournamentUI& screen = *lobby->tournamentUI;
    // Makes a reload due whatever entering the lobby has loaded, so the opening is sure to start
    // one.
    screen.lastLoadTime = engine::Time::fixedTime() - TournamentUI::kReloadSeconds;
    screen.UIOn();
    // No frame has run since the opening, so the requests are still waiting and the close that
    // follows is ignored.
    ASSERT_TRUE(screen.loading);
    screen.UIOff();
    EXPECT_TRUE(screen.IsOpen());
    app->RunFrames(10);
    // The ignored close is not remembered: once the group has loaded, the screen needs a second
    // call to close.
    screen.UIOff();
    EXPECT_FALSE(screen.IsOpen());
}

TEST_F(TournamentScreen, ThePopupShowsBracketsCentredItemsAndSkipsATierWithoutARow) {
    // Set before entering, because the popup is already filled when the lobby comes up and is not
    // opened here.
    LoginManager::player->tournamentTier = -1;
    LobbyUI* lobby = Enter();
    TournamentRewardPopup& popup = *lobby->tournamentUI->tournamentRewardPopup;
    // Without a tier: the Bronze brackets of season 1.
    EXPECT_EQ(popup.setRankReward, 1);
    ASSERT_EQ(popup.rankRewardList.size(), 4u);
    EXPECT_EQ(Shown(popup.rankRewardList[0]->rankLabel), "1");
    // A bracket of several ranks shows both its ends; a single rank shows just its number.
    EXPECT_EQ(Shown(popup.rankRewardList[2]->rankLabel), "4~10");
    // Platinum's tier row holds three items.
    const TournamentTierRewardObj& platinum = *popup.tierRewardList[3];
    EXPECT_EQ(platinum.tierSprite->spriteName(), "tier_icon_platinum");
    // Items stand 110 units apart around the middle, so three of them fall at -110, 0 and 110.
    EXPECT_FLOAT_EQ(platinum.itemsObj[0]->transform().localPosition().x, -110);
    EXPECT_FLOAT_EQ(platinum.itemsObj[1]->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(platinum.itemsObj[2]->transform().localPosition().x, 110);
    // Season 2 has no rows of its own: season 0's, which have no Silver tier row.
    SetSeason(2, 1, false);
    popup.SetTierReward();
    ASSERT_EQ(popup.tierRewardList.size(), 4u);
    // The rows close up over the missing tier: Gold moves to index 1 and Platinum to index 2. The
    // fourth object stays in the list but is hidden.
    EXPECT_EQ(popup.tierRewardList[1]->tierSprite->spriteName(), "tier_icon_gold");
    EXPECT_EQ(popup.tierRewardList[2]->tierSprite->spriteName(), "tier_icon_platinum");
    EXPECT_FALSE(popup.tierRewardList[3]->gameObject()->activeSelf());
    popup.TierRewardButtonClick();
    EXPECT_EQ(popup.tierRewardButton->spriteName(), "equipment_btn_02");
    EXPECT_FALSE(popup.rewardRankObj->activeSelf());
}

}  // namespace
