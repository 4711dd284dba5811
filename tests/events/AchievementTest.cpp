// The achievement panel over the sample pack: hourly rates, the rows' looks and order, the chained
// ACHIEVEMENT rows, claims with their rewards and the season pass, the countdowns and the red dot.
#include "tests/lobby/LobbyFixture.h"

#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "events/AchievementData.h"
#include "events/AchievementObj.h"
#include "events/AchievementUI.h"
#include "online/Timer.h"
#include "run/StageData.h"
#include "shop/SeasonPassData.h"
#include "shop/passes/SeasonPassUI.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using Condition = AchievementData::ClearCondition;

// Progress sits in dailyDic and achievementDic under the condition's number, while claims sit in
// dailyStateDic and achievementStateDic under the row's uid. Tests fill these before opening the
// panel, or raise the refresh flag again afterwards.
class Achievements : public lobbytest::SampleLobby {
protected:
    Achievements() {
        player().InitAchievement();
        player().unlockList.assign(Player::kUnlockCount, true);
        // 50 % of six patrol hours at the first stage's 120 gold: 36 gold an hour.
        Setting("patrol_rewardPercent", "50");
        // The rate is the product of percent, hours and stage value divided by 1000: 50 x 6 x 120
        // = 36000 gives 36 gold, and 50 x 6 x 10 = 3000 gives 3 stones.
        store->GetStageData(1)->clearGold = 120;
        store->GetStageData(1)->scrollDropNum = 10;
        // The panel rebuilds its lists when this flag is set; without it, rows keep their old
        // order and contents.
        LoginManager::achievementRefresh = true;
    }
    Player& player() { return *LoginManager::player; }
    // Puts a new row under the key, replacing the one there. Values are text, so numbers are
    // passed as strings.
    void Setting(const std::string& key, const std::string& value) {
        auto row = std::make_shared<GameSettingData>();
        row->key = key;
        row->value = value;
        store->gameSettingDic->Set(key, row);
    }
    // GoogleTest's fatal assertions work only in functions returning void, so this one uses EXPECT
    // and returns null on failure; callers then stop with their own ASSERT_NE.
    AchievementUI* Open() {
        lobby = Enter();
        EXPECT_NE(lobby, nullptr);
        AchievementUI* panel = lobby != nullptr ? lobby->achievementUI : nullptr;
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) lobby->AchievementButtonClick();
        return panel;
    }
    // Null means no row was built for the uid, a normal result for a chained row whose predecessor
    // is not reached. Find returns a pointer to the stored pointer, hence the extra dereference.
    static AchievementObj* Row(const OrderedDic<int, AchievementObj*>& rows, int uid) {
        AchievementObj* const* found = rows.Find(uid);
        return found != nullptr ? *found : nullptr;
    }
    // Runs the button's handler directly, so it works on a hidden button too; the claim test uses
    // this to press a claimed row. A failed assertion here leaves this helper but not the calling
    // test.
    static void Tap(AchievementObj* row) {
        ASSERT_NE(row, nullptr);
        row->getButtonObj->GetComponent<engine::UIButton>()->onClick.Execute();
    }
    static float Y(const AchievementObj* row) { return row->transform().localPosition().y; }
    static int C(Condition condition) { return static_cast<int>(condition); }

    LobbyUI* lobby = nullptr;
};

TEST_F(Achievements, HourlyRatesCountSixPatrolHoursAtTheStageCappedAtTheLastChapterStage) {
    struct Case {
        const char* name;
        int percent;
        int clearGold;
        int scrollDropNum;
        int gold;
        int stone;
    };
    // a = percent x 6 x scrollDropNum, a multiple of six: 996 and 1002 stand beside 999 and 1000.
    const Case cases[] = {
        {"50 % of 120 gold", 50, 120, 10, 36, 3},
        {"a = 996 is below a thousand: one stone", 1, 0, 166, 0, 1},
        {"a = 1002: one stone", 1, 0, 167, 0, 1},
        {"a = 2994: two stones", 1, 0, 499, 0, 2},
        {"a = 3000: three stones", 1, 0, 500, 0, 3},
        {"nothing at all still pays one stone", 0, 0, 0, 0, 1},
    };
    // Fractions are dropped and stones have a floor of one: 996 / 1000 would be 0 but pays 1, 2994
    // gives 2 and 3000 gives 3. Gold has no such floor and may be 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Setting("patrol_rewardPercent", std::to_string(c.percent));
        store->GetStageData(1)->clearGold = c.clearGold;
        store->GetStageData(1)->scrollDropNum = c.scrollDropNum;
        const AchievementUI::Rates rates = AchievementUI::HourlyRates(1);
        EXPECT_EQ(rates.gold, c.gold);
        EXPECT_EQ(rates.stone, c.stone);
    }
    // The last case left the percentage at 0. With 50 restored, 50 x 6 x 200 / 1000 = 60 gold.
    Setting("patrol_rewardPercent", "50");
    const int last = store->GetStageNum();
    store->GetStageData(last)->clearGold = 200;
    EXPECT_EQ(AchievementUI::HourlyRates(last + 5).gold, 60) << "a stage past the last reads the last";
}

TEST_F(Achievements, AGoldRowShowsAndPaysItsHoursOfPatrolGold) {
    // rewardGold counts hours and not coins: 2 hours at 36 gold are the 72 on the label. It is set
    // before opening, because the label is written when the rows are built.
    store->GetAchievementData(1)->rewardGold = 2;
    player().dailyDic.Set(C(Condition::LOGIN), 1);
    AchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->goldPerHour, 36);
    AchievementObj* login = Row(panel->dailyObjDic, 1);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->rewardNumLabel->text(), "72");
    EXPECT_EQ(login->rewardIconSprite->spriteName(), "icon_gold");

    const int gold = player().GetGold();
    const int jewels = player().GetJewel();
    // CLEARDAILY is a counter like the other conditions, and a row of its own waits on it, so each
    // daily claim has to raise it.
    const int claimsBefore = player().dailyDic.At(C(Condition::CLEARDAILY));
    Tap(login);
    EXPECT_EQ(player().GetGold(), gold + 72);
    EXPECT_EQ(player().GetJewel(), jewels + 10);
    EXPECT_EQ(player().dailyDic.At(C(Condition::CLEARDAILY)), claimsBefore + 1) << "a daily claim counts CLEARDAILY";
    EXPECT_TRUE(login->GetClear());
    EXPECT_TRUE(login->clearObj->activeSelf());
    EXPECT_FALSE(login->getButtonObj->activeSelf());

    // The button is hidden by now but its handler still runs, so the row's own claimed state has
    // to stop the second payment.
    Tap(login);
    EXPECT_EQ(player().GetGold(), gold + 72) << "a claimed row pays once";
    EXPECT_EQ(panel->claims, 1);
}

TEST_F(Achievements, RowsAreOrderedReachedThenInProgressThenClaimed) {
    player().dailyDic.Set(C(Condition::KILLENEMY), 50);
    player().dailyDic.Set(C(Condition::PLAYSTAGE), 3);
    player().dailyDic.Set(C(Condition::LOGIN), 1);
    // Marks row 1 as already claimed; its LOGIN progress alone would put it among the reached
    // rows.
    player().dailyStateDic.Set(1, 1);
    AchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Table order 1 to 6: 1 claimed; 2 and 3 reached; 4, 5, 6 in progress.
    const struct {
        int uid;
        float y;
        const char* button;
        bool dot;
    } expected[] = {{2, 235, "common_box_102", true},  {3, 75, "common_box_102", true},
                    {4, -85, "common_box_103", false}, {5, -245, "common_box_103", false},
                    {6, -405, "common_box_103", false}, {1, -565, "", false}};
    // Rows step down by 160 from 235, so the sixth is at 235 - 5 x 160 = -565. Within a group the
    // table order holds: 2 before 3, then 4, 5, 6.
    for (const auto& e : expected) {
        SCOPED_TRACE(e.uid);
        AchievementObj* row = Row(panel->dailyObjDic, e.uid);
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(Y(row), e.y);
        EXPECT_EQ(row->redDotObj->activeSelf(), e.dot);
        // An empty name stands for the claimed row, whose button is hidden, so its sprite is not
        // compared.
        if (*e.button != '\0') {
            EXPECT_EQ(row->getButtonObj->GetComponent<engine::UIButton>()->normalSprite(), e.button);
        }
    }
    EXPECT_EQ(Row(panel->dailyObjDic, 2)->countLabel->text(), "50/50");
    EXPECT_FLOAT_EQ(Row(panel->dailyObjDic, 4)->clearSlider->value(), 0.0f);
    // Counts the rows not yet claimed, reached or not: six less the claimed one.
    EXPECT_EQ(panel->remainDaily, 5);
    EXPECT_TRUE(panel->CheckRedDot());
    EXPECT_TRUE(panel->dailyReddot->activeSelf());
    EXPECT_FALSE(panel->weeklyReddot->activeSelf());

    // Enough stamina to reach its target, so a rebuild would move that row up. The refresh flag is
    // not raised again, and closing and reopening alone must leave the order as it is.
    player().dailyDic.Set(C(Condition::USESTAMINA), 25);
    panel->UIOff();
    panel->UIOn();
    EXPECT_FLOAT_EQ(Y(Row(panel->dailyObjDic, 4)), -85) << "without a change the lists stay as they were";
}

TEST_F(Achievements, AChainsNextRowIsListedInTheRebuildItsPredecessorReachesItsTarget) {
    struct Case {
        const char* name;
        int kills;
        bool second;
        bool third;
    };
    const Case cases[] = {
        {"999 kills: only the first row", 999, false, false},
        {"1000 kills: the first reached, the second in progress", 1000, true, false},
        {"5000 kills: the third listed too", 5000, true, true},
    };
    AchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The cases share one panel and their kills rise, so the chain only grows from round to round.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player().achievementDic.Set(C(Condition::KILLENEMY), c.kills);
        // Raised in each round, since RefreshList would otherwise keep the lists of the round
        // before.
        LoginManager::achievementRefresh = true;
        panel->RefreshList();
        AchievementObj* first = Row(panel->achievementObjDic, 13);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetCheckCount(), c.kills >= 1000);
        AchievementObj* second = Row(panel->achievementObjDic, 23);
        // A row not yet due may be missing or merely inactive, and either counts as not listed.
        // Reaching the predecessor's target is enough to list it; no claim is made in this test.
        EXPECT_EQ(second != nullptr && second->gameObject()->activeSelf(), c.second);
        if (c.second) {
            EXPECT_EQ(second->GetCheckCount(), c.kills >= 5000);
            // The whole chain reads one running total, so the second row starts at 1000/5000 and
            // not at 0.
            EXPECT_EQ(second->countLabel->text(), std::to_string(c.kills) + "/5000");
        }
        AchievementObj* third = Row(panel->achievementObjDic, 24);
        EXPECT_EQ(third != nullptr && third->gameObject()->activeSelf(), c.third);
    }
}

TEST_F(Achievements, AStoneRewardCountsHoursOfPatrolStonesEachOfARandomSlot) {
    // 50 x 6 x 10 = 3000: three stones an hour; the chain's second row pays two hours of them.
    player().achievementDic.Set(C(Condition::KILLENEMY), 5000);
    // The first row is marked claimed and 5000 kills reach the second, which leaves row 23 ready
    // to be claimed.
    player().achievementStateDic.Set(13, 1);
    AchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stonePerHour, 3);
    AchievementObj* row = Row(panel->achievementObjDic, 23);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rewardNumLabel->text(), "6");
    EXPECT_EQ(row->rewardIconSprite->spriteName(), "icon_randomUp");
    // The slots are drawn at random, so only the sum over all six is predictable.
    int stones = 0;
    for (int slot = 1; slot <= 6; ++slot) stones += player().GetUpgradeStone(slot);
    // The counter may have no entry before the first stone is gained, so Find is asked before At.
    const int scrolls = player().achievementDic.Find(C(Condition::GETSCROLL)) != nullptr
                            ? player().achievementDic.At(C(Condition::GETSCROLL))
                            : 0;
    Tap(row);
    int after = 0;
    for (int slot = 1; slot <= 6; ++slot) after += player().GetUpgradeStone(slot);
    EXPECT_EQ(after, stones + 6);
    // Each stone counts for GETSCROLL, so the claim raises it by 6 and not by 1.
    EXPECT_EQ(player().achievementDic.At(C(Condition::GETSCROLL)), scrolls + 6);
    EXPECT_EQ(panel->lastClaim.stones, 6);
    EXPECT_EQ(panel->lastClaim.gold, 0);
}

TEST_F(Achievements, FiveDailyClaimsMakeTheClearDailyRowClaimableAndAllSixShowTheAllClearNotice) {
    player().dailyDic.Set(C(Condition::LOGIN), 1);
    player().dailyDic.Set(C(Condition::KILLENEMY), 50);
    player().dailyDic.Set(C(Condition::PLAYSTAGE), 3);
    player().dailyDic.Set(C(Condition::USESTAMINA), 20);
    player().dailyDic.Set(C(Condition::BUYSHOPDAILYITEM), 1);
    AchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Each row is looked up just before its tap, as a claim can reorder the list. The five claims
    // bring CLEARDAILY to row 6's target.
    for (int uid = 1; uid <= 5; ++uid) Tap(Row(panel->dailyObjDic, uid));
    AchievementObj* five = Row(panel->dailyObjDic, 6);
    ASSERT_NE(five, nullptr);
    EXPECT_TRUE(five->GetCheckCount());
    EXPECT_FLOAT_EQ(Y(five), 235) << "the claimable row moves to the top";
    // The notice is brought up to date by the tab click. One row is still unclaimed here, so it
    // must stay hidden.
    panel->DailyTabClick();
    EXPECT_FALSE(panel->allClearPanel->activeSelf());
    Tap(five);
    EXPECT_EQ(panel->remainDaily, 0);
    panel->DailyTabClick();
    EXPECT_TRUE(panel->allClearPanel->activeSelf());
    EXPECT_EQ(panel->allClearLabel->text(), MultiString::Text("message_dailyQuest_allClear"));
    // The notice belongs to the daily tab, so changing tabs hides it even though all six rows are
    // claimed.
    panel->AchievementTabClick();
    EXPECT_FALSE(panel->allClearPanel->activeSelf());
    EXPECT_FALSE(panel->CheckRedDot());
}

TEST_F(Achievements, AClaimGivesSeasonPassExperienceOnlyWhileASeasonRunsAndTheCloseShowsIt) {
    struct Case {
        const char* name;
        bool unlocked;
        DateTime seasonEnd;
        int exp;
        int level;
    };
    // The end dates are counted from this moment, so the cases hold while the fixture's clock
    // stands after 4 January and before 8 January 2027.
    const DateTime now = DateTime::Of(2027, 1, 5, 12);
    const Case cases[] = {
        {"a season runs: 10 experience, one level up at 100", true, now.AddDays(3), 5, 2},
        {"the season has ended", true, now.AddDays(-1), 95, 1},
        {"the pass is locked", false, now.AddDays(3), 95, 1},
    };
    AchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the claim made in the round before; otherwise row 12 could be claimed in the first
        // case only.
        player().InitAchievement();
        player().achievementDic.Set(C(Condition::PLAYERLEVEL), 10);
        player().unlockList[static_cast<int>(Player::UnlockContents::SEASONPASS)] = c.unlocked;
        auto pass = std::make_shared<SeasonPassData>();
        pass->endDate = c.seasonEnd;
        pass->level = 1;
        // Five short of the next level: 95 + 10 = 105 passes 100, giving level 2 with 5 left over.
        // Without a running, unlocked season it stays at 95.
        pass->exp = 95;
        pass->maxExp = 100;
        pass->maxLevel = 30;
        // The test keeps its own pointer to the same pass, so it sees what the claim changes.
        player().seasonPassData = pass;
        LoginManager::achievementRefresh = true;
        panel->UIOn();
        Tap(Row(panel->achievementObjDic, 12));
        EXPECT_EQ(pass->exp, c.exp);
        EXPECT_EQ(pass->level, c.level);
        // The flag tells the close that experience was gained, so it must stay down in the cases
        // that give none.
        EXPECT_EQ(panel->getSeasonPassExpOn, c.exp != 95);
        if (c.level == 2) {
            EXPECT_EQ(lobby->seasonPassUI->level, 2) << "the pass panel takes the new level";
        }
        // Closing uses the flag up, so the next round starts with it lowered.
        panel->UIOff();
        EXPECT_FALSE(panel->getSeasonPassExpOn);
    }
}

TEST_F(Achievements, TheCountdownsEndAtTheNextDailyAndWeeklyReset) {
    struct Case {
        const char* name;
        DateTime now;
        DateTime daily;
        DateTime weekly;
    };
    // 4 January 2027 is a Monday.
    const Case cases[] = {
        {"Monday 04:00", DateTime::Of(2027, 1, 4, 4), DateTime::Of(2027, 1, 4, 5), DateTime::Of(2027, 1, 4, 5)},
        {"Monday 05:00", DateTime::Of(2027, 1, 4, 5), DateTime::Of(2027, 1, 5, 5), DateTime::Of(2027, 1, 11, 5)},
        {"Monday 06:00", DateTime::Of(2027, 1, 4, 6), DateTime::Of(2027, 1, 5, 5), DateTime::Of(2027, 1, 11, 5)},
        {"Sunday 23:00", DateTime::Of(2027, 1, 10, 23), DateTime::Of(2027, 1, 11, 5), DateTime::Of(2027, 1, 11, 5)},
        {"Wednesday 10:00", DateTime::Of(2027, 1, 6, 10), DateTime::Of(2027, 1, 7, 5), DateTime::Of(2027, 1, 11, 5)},
    };
    AchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Resets fall at 05:00, the weekly one on Mondays. At 05:00 sharp the countdown already aims
    // at the next reset, so the daily end moves to Tuesday and the weekly one to 11 January. From
    // Sunday 23:00 both end at the same moment.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the tab clicks, because the click works out the end time from the server's
        // clock.
        SetServerTime(c.now);
        panel->DailyTabClick();
        EXPECT_EQ(panel->dailyTimer->endTime, c.daily);
        EXPECT_TRUE(panel->dailyTimer->timerOn);
        panel->WeeklyTabClick();
        EXPECT_EQ(panel->weeklyTimer->endTime, c.weekly);
        EXPECT_TRUE(panel->weeklyTimer->timerOn);
        // Changing to the weekly tab stops the daily countdown; the timer of the open tab is the
        // one running.
        EXPECT_FALSE(panel->dailyTimer->timerOn);
        EXPECT_EQ(panel->tabButtons[AchievementUI::WEEKLY]->normalSprite(), "equipment_btn_02");
        EXPECT_EQ(panel->tabButtons[AchievementUI::DAILY]->normalSprite(), "equipment_btn_01");
    }
}

TEST_F(Achievements, RarityTargetsReadAsOneOfOneWithTheirRarityWord) {
    // The table row is changed before the panel opens, so its rows are built with the new
    // condition. Here clearNum is a rarity level to be reached and not a number of items.
    const auto row = store->GetAchievementData(14);
    row->clearCondition = Condition::GETRARITYEQUIPMENT;
    row->clearNum = 5;
    row->explain = "eventMission_explain_17";
    struct Case {
        const char* name;
        int count;
        const char* label;
        float bar;
    };
    // The level is shown as done or not done: 4 of 5 reads "0 / 1" with an empty bar, not "4/5",
    // and 9 stays at "1 / 1" with the bar held at 1.
    const Case cases[] = {{"below", 4, "0 / 1", 0.0f}, {"at", 5, "1 / 1", 1.0f}, {"above", 9, "1 / 1", 1.0f}};
    AchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player().achievementDic.Set(C(Condition::GETRARITYEQUIPMENT), c.count);
        LoginManager::achievementRefresh = true;
        panel->RefreshList();
        AchievementObj* shown = Row(panel->achievementObjDic, 14);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->countLabel->text(), c.label);
        EXPECT_FLOAT_EQ(shown->clearSlider->value(), c.bar);
        // Level 5 is spelled out as the hero word with " + 1" and put into the explain text.
        EXPECT_EQ(shown->explainLabel->text(),
                  MultiString::Format(MultiString::Text("eventMission_explain_17"),
                                      {MultiString::Text("word_rarity_hero") + " + 1"}));
    }
    // A level without a word gives empty text.
    EXPECT_EQ(AchievementObj::UpgradeRarityWord(13), "");
}

TEST_F(Achievements, AKeyRewardIsAddedAndCountedForItsFlyIn) {
    // Enough for the chain's third row. The two before it are marked claimed, leaving row 24 as
    // the one to claim.
    player().achievementDic.Set(C(Condition::KILLENEMY), 20000);
    player().achievementStateDic.Set(13, 1);
    player().achievementStateDic.Set(23, 1);
    AchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    AchievementObj* row = Row(panel->achievementObjDic, 24);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rewardIconSprite->spriteName(), "icon_rareKey");
    Tap(row);
    // Expects exactly 1, so the player must start without a key.
    EXPECT_EQ(player().GetItemNum("rareKey"), 1);
    EXPECT_EQ(panel->lastClaim.keys, 1);
}

}  // namespace
