// The coin event panel over the sample pack and the embedded back end: its missions, their order
// and claims, the exchange with its refusals and grants, and the phases its countdowns follow.
#include "tests/events/EventFixture.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "events/EventAchievementObj.h"
#include "events/EventAchievementRewardData.h"
#include "events/EventAchievementRewardObj.h"
#include "events/EventAchievementUI.h"
#include "online/Timer.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using engine::DateTime;
using Mission = EventAchievementData::ClearCondition;
using Type = ItemData::ItemType;
using Rarity = ItemData::Rarity;

// A coin event from Monday 4 January 05:00 to Monday 18 January 04:59:59; the fixture's clock
// stands at Tuesday 5 January 12:00.
const DateTime kStart = DateTime::Of(2027, 1, 4, 5);
// The last second is inclusive: 04:59:59 still belongs to the event, so the tests that need it
// over add one second and stand at 05:00:00.
const DateTime kEnd = DateTime::Of(2027, 1, 18, 4, 59, 59);

// The constructor prepares a profile without an event and a cycle with one coin event. Open()
// enters the lobby, which joins that event, and opens its panel. Tests then write counters and
// coins straight into the player, call Refresh() so the rows follow, and press buttons through
// Tap().
class CoinEvent : public lobbytest::OnlineLobby {
protected:
    // A uid of -1 means no event, so the switch is free to join event 7. The cycle has to be set
    // here, before Open() enters the lobby, because the switch reads it when it starts.
    CoinEvent() {
        player().eventUid = -1;
        player().beforeEventUid = -1;
        player().beforeEventRewardUid = -1;
        player().InitAchievement();
        eventtest::SetCycle(eventtest::Row(7, 1, kStart, kEnd));
    }
    // The cycle and the equipment dictionary are static in LoginManager and outlive the fixture.
    // Left in place, a full inventory or a coin event would leak into the next test.
    ~CoinEvent() override {
        eventtest::ClearCycle();
        LoginManager::equipDic.Clear();
    }
    Player& player() { return *LoginManager::player; }
    // The lobby, its switch having joined the event, and the panel open.
    EventAchievementUI* Open() {
        // The ASSERT macros need a function returning void, so this one uses EXPECT with a plain
        // null return. Callers have to assert on the result before they use the panel.
        lobby = Enter();
        EXPECT_NE(lobby, nullptr);
        if (lobby == nullptr || lobby->eventAchievementUI == nullptr) return nullptr;
        EXPECT_EQ(player().eventUid, 7);
        LoginManager::eventAchievementRefresh = true;
        lobby->EventAchievementButtonClick();
        return lobby->eventAchievementUI;
    }
    // Writing to the player's dictionaries redraws nothing by itself. The flag goes up first, then
    // the list is refreshed, so call this after a test has set its counters and coins and before
    // it reads a row.
    void Refresh(EventAchievementUI* panel) {
        LoginManager::eventAchievementRefresh = true;
        panel->RefreshList();
    }
    // Gives null when the panel has no row of that uid. Inside this class the method's name hides
    // the alias of the same name, which is why the condition type is written ::Mission from here
    // on.
    static EventAchievementObj* Mission(EventAchievementUI* panel, int uid) {
        EventAchievementObj* const* found = panel->eventAchievementObjDic.Find(uid);
        return found != nullptr ? *found : nullptr;
    }
    static EventAchievementRewardObj* Exchange(EventAchievementUI* panel, int uid) {
        EventAchievementRewardObj* const* found = panel->eventAchievementRewardObjDic.Find(uid);
        return found != nullptr ? *found : nullptr;
    }
    // Runs the click callbacks directly and never looks at whether the button is shown. Tests rely
    // on this to press hidden buttons and see that the code behind them refuses. A null button
    // ends only this helper, not the calling test.
    static void Tap(engine::UIButton* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Execute();
    }
    // Sets the counter rather than adding to it, so a later case can also lower it, as from 12
    // kills to 4.
    void Count(::Mission condition, int count) { player().eventAchievementDic.Set(static_cast<int>(condition), count); }
    // Fills up to the limit of the settings table instead of a fixed number, so the test follows
    // the sample pack. Without that setting nothing is added. The keys owned0, owned1 and so on
    // are distinct, so each entry takes a place of its own.
    void FillInventory() {
        const auto max = store->GetGameSettingData("inventory_equipment_max");
        const int items = max != nullptr ? std::stoi(max->value) : 0;
        for (int i = 0; i < items; ++i) LoginManager::equipDic.Set("owned" + std::to_string(i), std::make_shared<EquipmentData>());
    }

    // Set by Open() and null until then. Tests need it because some refusals show their text on
    // the lobby and not on the panel.
    LobbyUI* lobby = nullptr;
};

TEST_F(CoinEvent, MissionRowsShowTheirCounterAgainstTheTarget) {
    struct Case {
        const char* name;
        int uid;
        ::Mission condition;
        int count;
        const char* label;
        float bar;
    };
    // Mission 17 shows done or not done instead of its raw counter: 5 reads "1 / 1" and 2 reads "0
    // / 1". The kill mission shows the raw counter even past its target, "12 / 10", while its bar
    // stops at 1. In each pair the second count is lower, so a refresh must also take progress
    // back.
    const Case cases[] = {
        {"a hero piece wanted, five counted", 17, ::Mission::GETRARITYEQUIPMENT, 5, "1 / 1", 1.0f},
        {"a hero piece wanted, two counted", 17, ::Mission::GETRARITYEQUIPMENT, 2, "0 / 1", 0.0f},
        {"twelve kills over ten", 2, ::Mission::KILLENEMY, 12, "12 / 10", 1.0f},
        {"four kills over ten", 2, ::Mission::KILLENEMY, 4, "4 / 10", 0.4f},
    };
    EventAchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Count(c.condition, c.count);
        Refresh(panel);
        EventAchievementObj* row = Mission(panel, c.uid);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->countLabel->text(), c.label);
        EXPECT_FLOAT_EQ(row->countProgressBar->value(), c.bar);
    }
    EXPECT_EQ(Mission(panel, 17)->explainLabel->text(),
              MultiString::Format(MultiString::Text("eventMission_explain_17"), {MultiString::Text("word_rarity_hero")}));
    EXPECT_EQ(Mission(panel, 1)->coinIconSprite->spriteName(), "icon_eventCoin1");
    EXPECT_EQ(panel->titleLabel->text(), MultiString::Text("word_eventAchievement_title_1"));
}

// Missions 1, 2 and 3 are brought to their targets and pay 10, 11 and 12 coins. Each claim also
// adds one to the ALLCLEAR counter, and three claims are enough to finish mission 18, which pays
// 25 more.
TEST_F(CoinEvent, ClaimsPayCoinsAndTheirAllClearCountCanFinishTheAllClearMission) {
    EventAchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    Count(::Mission::LOGIN, 5);
    Count(::Mission::KILLENEMY, 10);
    Count(::Mission::KILLBOSS, 15);
    Refresh(panel);
    ASSERT_TRUE(panel->eventOn);
    EXPECT_TRUE(panel->CheckRedDot());
    // Mission 4 has had no counter set, so it stands for an unfinished row whose button is pressed
    // all the same.
    Tap(Mission(panel, 4)->getButton);
    EXPECT_EQ(player().eventCoin, 0) << "a row below its target pays nothing";
    for (int uid : {1, 2, 3}) Tap(Mission(panel, uid)->getButton);
    EXPECT_EQ(player().eventCoin, 10 + 11 + 12);
    EXPECT_EQ(panel->coinLabel->text(), "33");
    EXPECT_EQ(player().GetEventAchievementCount(static_cast<int>(::Mission::ALLCLEAR)), 3);
    EventAchievementObj* allClear = Mission(panel, 18);
    ASSERT_NE(allClear, nullptr);
    EXPECT_TRUE(allClear->GetCheckCount());
    // Slot n lies at 235 - 160 * n, so the top row is at 235, slot 7 at -885 and slot 9 at -1205.
    // Nothing calls Refresh() after the taps: the claims themselves have to sort the list again.
    EXPECT_FLOAT_EQ(allClear->transform().localPosition().y, 235) << "the finished all-clear mission leads";
    // Ten missions: the claimed three last, in table order.
    EXPECT_FLOAT_EQ(Mission(panel, 1)->transform().localPosition().y, 235 - 160 * 7);
    EXPECT_FLOAT_EQ(Mission(panel, 3)->transform().localPosition().y, 235 - 160 * 9);
    EXPECT_TRUE(Mission(panel, 1)->clearedButtonObj->activeSelf());
    EXPECT_FALSE(Mission(panel, 1)->getButton->gameObject()->activeSelf());
    // The button is hidden by now, but Tap() still runs its callback, so the row's own claimed
    // state has to stop a second payment.
    Tap(Mission(panel, 1)->getButton);
    EXPECT_EQ(player().eventCoin, 33) << "a claimed row pays once";
    Tap(allClear->getButton);
    EXPECT_EQ(player().eventCoin, 33 + 25);

    // Closing and reopening without raising the refresh flag must neither reorder the rows nor
    // record another claim. Mission 4 leads now because mission 18 has been claimed and has left
    // the top.
    const int shown = static_cast<int>(panel->claims.size());
    panel->UIOff();
    panel->UIOn();
    EXPECT_FLOAT_EQ(Mission(panel, 4)->transform().localPosition().y, 235) << "no change keeps the order";
    EXPECT_EQ(static_cast<int>(panel->claims.size()), shown);
}

// Pairs of conditions show which refusal wins. With 5 coins after the closing, the text is the one
// about coins, so the balance is checked before the closing time. A full inventory stops equipment
// and boxes but not gold.
TEST_F(CoinEvent, TheExchangeRefusesInItsOrderAndSpendsNothing) {
    struct Case {
        const char* name;
        int uid;
        int coins;
        int left;
        bool full;
        bool closed;
        // At most one of the two texts is set in a case. Both empty means that the exchange goes
        // through.
        const char* panelMessage;
        const char* lobbyMessage;
    };
    const Case cases[] = {
        {"sold out", 1, 100, 0, false, false, "message_event_exchangeAll", ""},
        {"too few coins", 1, 5, 5, false, false, "message_event_notEnoughCoin", ""},
        {"too few coins after the exchange's end", 1, 5, 5, false, true, "message_event_notEnoughCoin", ""},
        {"equipment with a full inventory", 3, 100, 1, true, false, "", "message_equipment_full"},
        {"a box with a full inventory", 4, 100, 2, true, false, "", "message_equipment_full"},
        {"gold with a full inventory goes ahead", 1, 100, 5, true, false, "", ""},
        {"the exchange has closed", 1, 100, 5, false, true, "message_rewardTime_end", ""},
    };
    EventAchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player, the inventory and the panel live on through the loop, so each case sets all
        // the conditions it depends on again.
        LoginManager::equipDic.Clear();
        if (c.full) FillInventory();
        player().eventCoin = c.coins;
        player().eventRemainRewardDic.Set(c.uid, c.left);
        // The phase is switched by hand and the clock stays inside the event. The refusal is then
        // tested alone, without the lobby's switch retiring the event.
        panel->eventRewardOn = !c.closed;
        Refresh(panel);
        // Each field keeps the last text shown, so one left by the previous case would pass for a
        // new refusal.
        panel->lastTextPopup.clear();
        lobby->lastTextPopup.clear();
        const int gold = player().GetGold();
        Tap(Exchange(panel, c.uid)->getButton);
        app->RunFrames(2);
        const bool went = *c.panelMessage == '\0' && *c.lobbyMessage == '\0';
        EXPECT_EQ(panel->lastTextPopup, went ? "" : *c.panelMessage != '\0' ? MultiString::Text(c.panelMessage) : "");
        EXPECT_EQ(lobby->lastTextPopup, *c.lobbyMessage != '\0' ? MultiString::Text(c.lobbyMessage) : "");
        // The fixed 10 coins here and the 5000 gold below are enough for the whole table, since
        // the one case that goes through buys row 1.
        EXPECT_EQ(player().eventCoin, went ? c.coins - 10 : c.coins);
        EXPECT_EQ(player().eventRemainRewardDic.At(c.uid), went ? c.left - 1 : c.left);
        EXPECT_EQ(player().GetGold(), went ? gold + 5000 : gold);
    }
}

TEST_F(CoinEvent, PatrolGoldShowsItsHoursAtTodaysRateAndTheGrantPaysThem) {
    EventAchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    const int perHour = player().GetPatrolGoldPerHour();
    // With a rate of zero the label and the grant would both be zero and the checks below would
    // prove nothing.
    ASSERT_GT(perHour, 0);
    EventAchievementRewardObj* row = Exchange(panel, 9);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rewardLabel->text(), std::to_string(2 * perHour));
    EXPECT_EQ(row->remainLabel->text(), "3 / 3");
    // Exactly the price of row 9, so the purchase leaves 0 and the button has to change its look
    // although 2 of 3 exchanges remain.
    player().eventCoin = 20;
    Refresh(panel);
    EXPECT_TRUE(row->redDot->activeSelf());
    EXPECT_EQ(row->getButton->normalSprite(), "common_box_102");
    const int gold = player().GetGold();
    Tap(row->getButton);
    EXPECT_EQ(player().GetGold(), gold + 2 * perHour);
    EXPECT_EQ(player().eventCoin, 0);
    EXPECT_EQ(row->remainLabel->text(), "2 / 3");
    EXPECT_EQ(row->getButton->normalSprite(), "common_box_110") << "the balance no longer pays it";
    ASSERT_FALSE(panel->claims.empty());
    // The recorded line carries the 2 hours and not the gold. If the exchange multiplied by the
    // hourly rate as well as the grant, the player would be paid at the rate squared.
    const GrantLines& lines = panel->claims.back().lines;
    EXPECT_EQ(lines.uids, std::vector<std::string>{"gold_patrol"});
    EXPECT_EQ(lines.counts, std::vector<int>{2}) << "the grant multiplies the hours";
}

TEST_F(CoinEvent, ABoxRowOpensOnceForEachOfItsQuantityIntoEquipmentOnTheBackEnd) {
    // The table row is changed before the panel opens, so everything built from it sees a quantity
    // of 3.
    store->GetEventAchievementRewardData(4)->rewardQuantity = 3;
    EventAchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    player().eventCoin = 50;
    Refresh(panel);
    const int owned = static_cast<int>(LoginManager::equipDic.Count());
    Tap(Exchange(panel, 4)->getButton);
    // Equipment goes through the back end, so time has to pass before the claim and the new pieces
    // can be checked.
    app->RunSeconds(2.0);
    ASSERT_FALSE(panel->claims.empty());
    const GrantLines& lines = panel->claims.back().lines;
    // The claim lists what came out: three equipment lines of one piece each, with no line left
    // for the box itself.
    EXPECT_EQ(lines.types, std::vector<Type>(3, Type::EQUIPMENT));
    EXPECT_EQ(lines.counts, std::vector<int>(3, 1));
    EXPECT_EQ(lines.drawn, 3);
    // The pieces count once, where the grant makes them: its merged lines.
    std::set<std::pair<std::string, Rarity>> merged;
    // Draws of the same uid and rarity fall together. If two of the three are alike, the set holds
    // 2 and the achievement counter must be 2, while the inventory still grows by 3 pieces.
    for (std::size_t i = 0; i < lines.uids.size(); ++i) merged.insert({lines.uids[i], lines.rarities[i]});
    EXPECT_EQ(player().achievementDic.At(static_cast<int>(AchievementData::ClearCondition::GETEQUIPMENT)),
              static_cast<int>(merged.size()));
    EXPECT_EQ(static_cast<int>(LoginManager::equipDic.Count()), owned + 3);
    EXPECT_EQ(player().eventCoin, 0);
    EXPECT_EQ(player().eventRemainRewardDic.At(4), 1);
}

TEST_F(CoinEvent, AnExchangeTheGrantRefusesLeavesCoinsAndCountsAsTheyWere) {
    EventAchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    // An earlier grant's confirmation failed and keeps failing: its record blocks new equipment.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
    lobby->GetRewardItem(ServerScriptManager::CSType::post, "Got", {Type::EQUIPMENT}, {"sword1"}, {1}, {Rarity::RARE});
    app->RunSeconds(2.0);
    // The setup has to have left a record pending, or the refusal below would not come from it.
    ASSERT_TRUE(LoginManager::RecordPending());
    // The single failure armed before is used up by now. Several more are armed so that repeated
    // confirmations during the run fail too.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 5, Down());
    // More than enough coins, so the exchange gets past the balance check and reaches the grant.
    player().eventCoin = 100;
    Refresh(panel);
    lobby->lastTextPopup.clear();
    Tap(Exchange(panel, 3)->getButton);
    app->RunSeconds(2.0);
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_checkNetwork"));
    EXPECT_EQ(player().eventCoin, 100);
    EXPECT_EQ(player().eventRemainRewardDic.At(3), 1);
    EXPECT_TRUE(panel->claims.empty());
    // The faults are cleared before the last ask, as any still armed could fail its confirmation
    // as well.
    client.Faults().Clear();
    LoginManager::AskGrant({}, {});
    app->RunSeconds(2.0);
}

TEST_F(CoinEvent, AnExchangeFrameFollowsTheItemTablesRarity) {
    EventAchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* name;
        int uid;
        const char* frame;
    };
    // Row 10 and the item table disagree on purpose: the row says common, the table says hero, and
    // the purple frame shows that the table wins. For equipment, the rarity comes from the row.
    const Case cases[] = {
        {"a hero material whose row says common", 10, "equipment_frame_purple"},
        {"hero equipment by its row", 3, "equipment_frame_purple"},
        {"gold, a common item", 1, "equipment_frame_brown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Exchange(panel, c.uid)->rewardBGSprite->spriteName(), c.frame);
    }
    EXPECT_TRUE(Exchange(panel, 3)->partIconObj->activeSelf()) << "equipment shows its slot";
    EXPECT_EQ(Exchange(panel, 3)->partIconSprite->spriteName(), "btn_icon_attack");
}

TEST_F(CoinEvent, TheEventsEndWithThePanelOpenLeavesTheExchangeUntilThreeDaysLater) {
    EventAchievementUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    Count(::Mission::LOGIN, 5);
    player().eventCoin = 40;
    Refresh(panel);
    ASSERT_TRUE(panel->eventOn);
    // Mission 1 is finished but unclaimed, so a press that still counted would add 10 to the 40
    // coins and show up below.
    EventAchievementObj* login = Mission(panel, 1);

    // Only the clock moves. The open panel has to notice the end through its own countdown, as the
    // test calls neither the switch nor a refresh.
    SetServerTime(kEnd.AddSeconds(1));
    app->RunFrames(3);
    EXPECT_EQ(panel->eventEnds, 1);
    EXPECT_FALSE(panel->eventOn);
    EXPECT_TRUE(panel->eventRewardOn);
    EXPECT_TRUE(panel->beforeOn);
    EXPECT_EQ(player().beforeEventUid, 7);
    EXPECT_FALSE(panel->achievementPanel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->achievementEnd->activeSelf());
    Tap(login->getButton);
    EXPECT_EQ(player().beforeEventCoin, 40) << "a mission button pressed after the end no longer claims";
    app->RunFrames(30);
    EXPECT_EQ(panel->eventEnds, 1) << "the ended countdown never ends the event again";

    // After the end, coins and remaining counts live in the player's beforeEvent fields: 40 - 10
    // leaves 30, and 5 exchanges become 4.
    Tap(Exchange(panel, 1)->getButton);
    EXPECT_EQ(player().beforeEventCoin, 30) << "the previous event's coins pay";
    EXPECT_EQ(player().beforeEventRemainRewardDic.At(1), 4);

    SetServerTime(kEnd.AddDays(3).AddSeconds(1));
    app->RunFrames(3);
    EXPECT_FALSE(panel->eventRewardOn);
    EXPECT_EQ(player().beforeEventUid, -1) << "the switch retires the closed exchange with its coins";
    panel->lastTextPopup.clear();
    // Called directly instead of through the row's button, so the refusal has to come from the
    // purchase itself.
    panel->BuyItem(*store->GetEventAchievementRewardData(1));
    EXPECT_EQ(panel->lastTextPopup, MultiString::Text("message_rewardTime_end"));
}

}  // namespace
