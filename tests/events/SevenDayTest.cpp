// The seven-day event panel over the sample pack: the day rule and its tabs, the missions paying
// experience and jewels, and the track of rewards with its bar, automatic claim and long press.
#include "tests/events/EventFixture.h"

#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "events/EventAchievementData.h"
#include "events/EventAchievementRewardData.h"
#include "events/EventAchievementWeekData.h"
#include "events/EventAchievementWeekObj.h"
#include "events/EventAchievementWeekRewardObj.h"
#include "events/EventAchievementWeekTapButton.h"
#include "events/EventAchievementWeekUI.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using Mission = EventAchievementData::ClearCondition;

// The fixture's clock stands at Tuesday 5 January 2027 12:00: a new profile's event runs to the
// end of its tenth game day, 15 January 05:00.
const DateTime kEnd = DateTime::Of(2027, 1, 15, 5);

// Joins the seven-day event as a new account, sets counters, coins or the clock, and checks the
// panel after a refresh. An eventUid of 0 makes entry join event 1 and set its end. Missions read
// the counters in eventAchievementDic and pay experience into eventCoin; the track compares
// eventCoin with each reward's cost and notes in eventRemainRewardDic what is left, 1 for
// available and 0 for taken. A changed value shows only after a refresh, which needs the static
// flag eventAchievementWeekRefresh raised first. The online fixture checks a track reward that the
// server must grant.
class SevenDay : public lobbytest::SampleLobby {
protected:
    SevenDay() { player().eventUid = 0; }
    ~SevenDay() override { eventtest::ClearCycle(); }
    Player& player() { return *LoginManager::player; }
    // A new account's entry, its fly-in run out.
    EventAchievementWeekUI* Join() {
        lobby = Enter();
        EXPECT_NE(lobby, nullptr);
        if (lobby == nullptr) return nullptr;
        app->RunFrames(120);
        EXPECT_EQ(player().eventUid, 1);
        EXPECT_EQ(player().eventEndDate, kEnd);
        return lobby->eventAchievementWeekUI;
    }
    // Enters the lobby on first use and afterwards reopens the same panel. The refresh flag goes
    // up before UIOn(), so the panel is rebuilt from the values the test has just set.
    EventAchievementWeekUI* Open() {
        EventAchievementWeekUI* panel = lobby != nullptr ? lobby->eventAchievementWeekUI : Join();
        if (panel == nullptr) return nullptr;
        LoginManager::eventAchievementWeekRefresh = true;
        panel->UIOn();
        return panel;
    }
    // Rebuilds the lists of a panel that is already open. Each call can also take one available
    // track reward, so it is not a neutral step.
    void Refresh(EventAchievementWeekUI* panel) {
        LoginManager::eventAchievementWeekRefresh = true;
        panel->RefreshList();
    }
    // Sets the counter to a value and does not add to it; the missions that share a condition all
    // read this one number.
    void Count(Mission condition, int count) { player().eventAchievementDic.Set(static_cast<int>(condition), count); }
    // Find() gives a pointer to the stored pointer, or null for an unknown uid, so it is unwrapped
    // here once for all tests.
    static EventAchievementWeekObj* Row(EventAchievementWeekUI* panel, int uid) {
        EventAchievementWeekObj* const* found = panel->eventAchievementWeekObjDic.Find(uid);
        return found != nullptr ? *found : nullptr;
    }
    static EventAchievementWeekRewardObj* Reward(EventAchievementWeekUI* panel, int uid) {
        EventAchievementWeekRewardObj* const* found = panel->eventAchievementWeekRewardObjDic.Find(uid);
        return found != nullptr ? *found : nullptr;
    }
    // The presses are received by the gift box picture, not by the reward object that owns it.
    static engine::UIEventTrigger* Box(EventAchievementWeekRewardObj* reward) {
        return reward->itemObj->gameObject()->GetComponent<engine::UIEventTrigger>();
    }

    // Null until Join() has run, which is how Open() knows whether it still has to enter.
    LobbyUI* lobby = nullptr;
};

// Only whole days count: 3 days 2 hours leaves 3, and 10 - 3 = 7. The result stops at ten, so an
// event already over does not give an eleventh day.
TEST(SevenDayRule, TheDayIsTenLessTheWholeDaysLeft) {
    struct Case {
        const char* name;
        double daysLeft;
        int day;
    };
    const Case cases[] = {
        {"9.5 days left: the first day", 9.5, 1},
        {"3 days 2 hours left: the seventh", 3 + 2.0 / 24, 7},
        {"under a day left: the tenth", 0.5, 10},
        {"past the end: the tenth", -1, 10},
    };
    const DateTime end = DateTime::Of(2027, 3, 11, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EventAchievementWeekUI::DayNumber(end.AddDays(-c.daysLeft), end), c.day);
    }
}

// Each placed cost is an equal share of the bar, however far apart the costs lie. With 250
// experience two of the four are reached and half of the way from 200 to 300 is done, so the bar
// is (2 + 0.5) / 4 = 0.625.
TEST(SevenDayTrack, TheBarFillsBetweenThePlacedCosts) {
    struct Case {
        const char* name;
        int total;
        float bar;
    };
    const std::vector<int> costs = {100, 200, 300, 400};
    const Case cases[] = {
        {"250: two of four and half the third step", 250, 0.625f},
        {"50: half the first step", 50, 0.125f},
        {"none", 0, 0.0f},
        {"400, the top", 400, 1.0f},
        {"over the top", 900, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(EventAchievementWeekUI::TrackBar(c.total, 400, costs), c.bar);
    }
    // The top of 500 is not among the placed costs, so 350 passes both of them and fills the bar,
    // although it is short of the top.
    EXPECT_FLOAT_EQ(EventAchievementWeekUI::TrackBar(350, 500, {100, 300}), 1.0f)
        << "every placed cost reached without the top among them shows a full bar";
}

// A tab is open if its number is not above the event's day. The panel selects the current day but
// stops at the last tab, so on day 10 all seven are open and the seventh is shown.
TEST_F(SevenDay, TheTabsOpenAsTheEventReachesTheirDay) {
    struct Case {
        const char* name;
        DateTime now;
        int day;
        int selected;
    };
    const Case cases[] = {
        {"9 days 17 hours left", DateTime::Of(2027, 1, 5, 12), 1, 1},
        {"3 days 2 hours left", kEnd.AddHours(-74), 7, 7},
        {"under a day left", kEnd.AddHours(-5), 10, 7},
    };
    ASSERT_NE(Join(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetServerTime(c.now);
        EventAchievementWeekUI* panel = Open();
        ASSERT_NE(panel, nullptr);
        for (int d = 1; d <= EventAchievementWeekUI::kDays; ++d) {
            EXPECT_EQ(panel->dayButton[d]->unlock, d <= c.day) << "tab " << d;
            EXPECT_EQ(panel->dayButton[d]->lockObj->activeSelf(), d > c.day) << "tab " << d;
        }
        EXPECT_EQ(panel->day, c.selected);
        EXPECT_EQ(panel->dayButton[c.selected]->button->normalSprite(), "equipment_btn_02");
        panel->UIOff();
    }
}

// Rows lie 160 apart and are sorted in three groups: claimable, unfinished, claimed. Missions 1
// and 3 are finished and come first in uid order; mission 2, with one stage of five, comes last.
TEST_F(SevenDay, ATabShowsOnlyItsDaysMissionsClaimableFirst) {
    EventAchievementWeekUI* panel = Join();
    ASSERT_NE(panel, nullptr);
    Count(Mission::LOGIN, 1);
    Count(Mission::KILLENEMY, 5);
    Count(Mission::PLAYSTAGE, 1);
    Open();
    // Day 1 holds missions 1 (login), 2 (five stages) and 3 (five kills).
    EXPECT_FLOAT_EQ(Row(panel, 1)->transform().localPosition().y, 0);
    EXPECT_FLOAT_EQ(Row(panel, 3)->transform().localPosition().y, -160);
    EXPECT_FLOAT_EQ(Row(panel, 2)->transform().localPosition().y, -320);
    EXPECT_FALSE(Row(panel, 4)->gameObject()->activeSelf()) << "the second day's missions hide";
    panel->dayButton[2]->ButtonClick();
    EXPECT_EQ(panel->day, 1) << "a locked tab does nothing";

    // After the claim mission 1 drops behind the unfinished mission 2, and mission 3 moves up to
    // the top without a refresh from the test.
    Row(panel, 1)->getButton->onClick.Execute();
    EXPECT_FLOAT_EQ(Row(panel, 3)->transform().localPosition().y, 0);
    EXPECT_FLOAT_EQ(Row(panel, 1)->transform().localPosition().y, -320) << "claimed last";
}

TEST_F(SevenDay, AMissionOfALaterDayLightsItsTabOnlyOnceTheEventReachesIt) {
    ASSERT_NE(Join(), nullptr);
    Count(Mission::LOGIN, 3);
    // Missions 1 and 4 are marked as claimed because three logins finish them too, and they would
    // light their own tabs.
    player().eventAchievementStateDic.Set(1, 1);
    player().eventAchievementStateDic.Set(4, 1);
    // Day 2 of the event: the third day's login mission is done but not due.
    SetServerTime(DateTime::Of(2027, 1, 6, 12));
    EventAchievementWeekUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->CheckRedDot());
    EXPECT_FALSE(panel->dayButton[3]->redDot->activeSelf());
    SetServerTime(DateTime::Of(2027, 1, 7, 12));
    // No reopening is needed: CheckRedDot() works out the day from the clock again and sets the
    // dots of the tabs as it goes.
    EXPECT_TRUE(panel->CheckRedDot());
    EXPECT_TRUE(panel->dayButton[3]->redDot->activeSelf());
    EXPECT_FALSE(panel->dayButton[1]->redDot->activeSelf());
}

// Every claim here pays 10 experience and adds one to the all-clear counter, with or without
// jewels. The jewel effect plays only if there are jewels to show.
TEST_F(SevenDay, AClaimPaysExperienceAndJewelsAndCountsAllClear) {
    struct Case {
        const char* name;
        int jewel;
        bool effect;
    };
    const Case cases[] = {{"five jewels", 5, true}, {"no jewels: no jewel effect", 0, false}};
    EventAchievementWeekUI* panel = Join();
    ASSERT_NE(panel, nullptr);
    Count(Mission::LOGIN, 1);
    Count(Mission::KILLENEMY, 5);
    Open();
    int uid = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is changed just before the claim, since the jewels are read from it when the
        // button is pressed.
        store->GetEventAchievementWeekData(uid)->clearJewel = c.jewel;
        const int jewels = player().GetJewel();
        const int exp = player().eventCoin;
        const int effects = lobby->jewelRewards;
        const int allClear = player().GetEventAchievementCount(static_cast<int>(Mission::ALLCLEAR));
        Row(panel, uid)->getButton->onClick.Execute();
        app->RunFrames(1);
        EXPECT_EQ(player().GetJewel(), jewels + c.jewel);
        EXPECT_EQ(player().eventCoin, exp + 10);
        EXPECT_EQ(panel->expLabel->text(), std::to_string(exp + 10));
        EXPECT_EQ(player().GetEventAchievementCount(static_cast<int>(Mission::ALLCLEAR)), allClear + 1);
        EXPECT_EQ(lobby->jewelRewards > effects, c.effect);
        // Mission 2 is skipped because its stages were not played, so mission 3 is the other one
        // that can be claimed.
        uid = 3;
    }
}

TEST_F(SevenDay, TheTrackPlacesItsRewardsAndTakesOneAvailablePerRefresh) {
    // Four rewards at 100 to 400, the last the final one.
    const int costs[] = {100, 200, 300, 400};
    for (int i = 0; i < 4; ++i) store->GetEventAchievementRewardData(11 + i)->cost = costs[i];
    store->GetEventAchievementRewardData(15)->cost = 50;
    EventAchievementWeekUI* panel = Join();
    ASSERT_NE(panel, nullptr);
    // A reward without an entry here is not part of this player's track, so the one costing 50
    // neither takes a place nor adds a step to the bar.
    player().eventRemainRewardDic.Remove(15);
    // 250 reaches the rewards at 100 and 200 but not the one at 300, so two are available and the
    // order of taking can be seen.
    player().eventCoin = 250;
    const int gold = player().GetGold();
    const int jewels = player().GetJewel();
    Open();
    EXPECT_EQ(panel->maxExp, 400);
    const struct {
        int uid;
        float x, y, lineY;
    } placed[] = {{11, -70, -75, -125}, {12, 70, 62, 12}, {13, -70, 199, 149}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(placed[i].uid);
        const engine::Vector3 at = Reward(panel, placed[i].uid)->transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, placed[i].x);
        EXPECT_FLOAT_EQ(at.y, placed[i].y);
        EXPECT_FLOAT_EQ(panel->expLineList[i]->transform().localPosition().y, placed[i].lineY);
    }
    EXPECT_FALSE(Reward(panel, 14)->gameObject()->activeSelf()) << "the final reward has its own place";
    EXPECT_EQ(panel->eventAchievementWeekFinalRewardObj->GetData()->uid, 14);
    EXPECT_FLOAT_EQ(panel->expProgressBar->value(), 0.625f);
    EXPECT_EQ(player().eventRemainRewardDic.At(11), 0) << "the first available reward is taken at once";
    EXPECT_EQ(player().eventRemainRewardDic.At(12), 1) << "one per refresh";
    EXPECT_EQ(player().GetGold(), gold + 3000);
    EXPECT_EQ(player().eventCoin, 250) << "taking a reward spends no experience";
    // The second refresh takes the reward at 200, as only one is taken each time.
    Refresh(panel);
    EXPECT_EQ(player().eventRemainRewardDic.At(12), 0);
    EXPECT_EQ(player().GetJewel(), jewels) << "the second reward is ability stones";
    EXPECT_TRUE(Reward(panel, 11)->getObj->activeSelf());
    EXPECT_EQ(Reward(panel, 11)->itemObj->spriteName(), "lobby_icon_giftbox_open");
    EXPECT_FALSE(Reward(panel, 13)->Wobbles()) << "300 is not reached";
    // Lowering the total does not give taken rewards back; only the bar follows, with half of the
    // first of four steps.
    player().eventCoin = 50;
    Refresh(panel);
    EXPECT_FLOAT_EQ(panel->expProgressBar->value(), 0.125f) << "half the first step";
}

// What counts is how long the press lasts: after 0.7 seconds the info box opens and the release
// takes nothing, while a release after three frames takes the reward.
TEST_F(SevenDay, AShortPressTakesARewardAndALongOneOnlyShowsIt) {
    EventAchievementWeekUI* panel = Join();
    ASSERT_NE(panel, nullptr);
    Open();
    // Set after opening, so that the automatic claim of the refresh finds nothing to take and the
    // reward is left for the presses.
    player().eventCoin = 40;
    EventAchievementWeekRewardObj* gold = Reward(panel, 11);
    ASSERT_NE(gold, nullptr);
    // Makes the object look at the new total again; with 40 against a cost of 30 the box starts to
    // wobble.
    gold->SetRemain(1);
    EXPECT_TRUE(gold->Wobbles()) << "30 reached";
    Box(gold)->OnPress(true);
    app->RunSeconds(0.7);
    EXPECT_EQ(panel->lastInfo, "gold");
    EXPECT_TRUE(panel->infoObj->activeSelf());
    Box(gold)->OnPress(false);
    EXPECT_EQ(player().eventRemainRewardDic.At(11), 1) << "the long press took nothing";
    const int before = player().GetGold();
    Box(gold)->OnPress(true);
    app->RunFrames(3);
    Box(gold)->OnPress(false);
    EXPECT_EQ(player().eventRemainRewardDic.At(11), 0);
    EXPECT_EQ(player().GetGold(), before + 3000);
}

// Once the end is passed, the panel notices it in its own frame update. A press on an untaken
// reward answers that the time is over, and one on a taken reward that it has been exchanged.
TEST_F(SevenDay, AfterTheEventsEndTheTrackAnswersThatItsTimeIsOver) {
    EventAchievementWeekUI* panel = Join();
    ASSERT_NE(panel, nullptr);
    // Exactly the cost of reward 11, so opening takes that one alone and leaves reward 12 for the
    // other message.
    player().eventCoin = 30;
    Open();
    ASSERT_EQ(player().eventRemainRewardDic.At(11), 0) << "taken on opening";
    SetServerTime(kEnd.AddSeconds(1));
    app->RunFrames(3);
    EXPECT_FALSE(panel->eventOn);
    EXPECT_FALSE(panel->eventRewardOn);
    // Several frames have run past the end, yet the ending is handled just once.
    EXPECT_EQ(panel->eventEnds, 1);
    panel->lastTextPopup.clear();
    Reward(panel, 12)->GetButtonClick();
    EXPECT_EQ(panel->lastTextPopup, MultiString::Text("message_rewardTime_end"));
    Reward(panel, 11)->GetButtonClick();
    EXPECT_EQ(panel->lastTextPopup, MultiString::Text("message_event_exchangeAll"));
    EXPECT_FALSE(lobby->eventAchievementWeekButtonObj->activeSelf()) << "the button goes with the track";
}

}  // namespace

namespace {

using Type = ItemData::ItemType;
using Rarity = ItemData::Rarity;

class SevenDayOnline : public lobbytest::OnlineLobby {
protected:
    SevenDayOnline() { LoginManager::player->eventUid = 0; }
    ~SevenDayOnline() override { eventtest::ClearCycle(); }
};

// A reward is marked as taken only when its grant succeeds. While an earlier record blocks new
// equipment the entry stays at 1, and a later refresh tries again by itself.
TEST_F(SevenDayOnline, ATrackRewardTheGrantRefusesStaysAvailableForTheNextRefresh) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    // Lets the joining on entry finish before the track is touched.
    app->RunFrames(120);
    Player& player = *LoginManager::player;
    ASSERT_EQ(player.eventUid, 1);
    // An earlier grant's confirmation failed and keeps failing: its record blocks new equipment.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
    lobby->GetRewardItem(ServerScriptManager::CSType::post, "Got", {Type::EQUIPMENT}, {"sword1"}, {1}, {Rarity::RARE});
    app->RunSeconds(2.0);
    // Without a pending record the claim below would go through, and the test would prove nothing.
    ASSERT_TRUE(LoginManager::RecordPending());
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 5, Down());
    // Only the box at 150 is left to take.
    for (int uid : {11, 12, 13}) player.eventRemainRewardDic.Set(uid, 0);
    // Reaches the cost of 150 exactly, with the three cheaper rewards already marked as taken.
    player.eventCoin = 150;
    lobby->lastTextPopup.clear();
    LoginManager::eventAchievementWeekRefresh = true;
    EventAchievementWeekUI* panel = lobby->eventAchievementWeekUI;
    panel->UIOn();
    app->RunSeconds(2.0);
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_checkNetwork"));
    EXPECT_EQ(player.eventRemainRewardDic.At(14), 1) << "the refused reward is not taken";
    // A refused claim leaves no record in the panel's list either.
    EXPECT_TRUE(panel->claims.empty());

    client.Faults().Clear();
    // An empty request pays nothing itself but lets the pending record finish now that
    // confirmations work again.
    LoginManager::AskGrant({}, {});
    app->RunSeconds(2.0);
    ASSERT_FALSE(LoginManager::RecordPending());
    LoginManager::eventAchievementWeekRefresh = true;
    panel->RefreshList();
    app->RunSeconds(2.0);
    EXPECT_EQ(player.eventRemainRewardDic.At(14), 0) << "the next refresh takes it";
    ASSERT_EQ(panel->claims.size(), 1u);
    // The claim that went through drew one line, the single piece of equipment.
    EXPECT_EQ(panel->claims.back().lines.drawn, 1);
}

}  // namespace
