// The lobby's event tab over the sample pack: buttons by slot after the fixed ones, one set after
// two switches, joining, ended bingo boards paid in gold; the event dungeon entry's counts; the
// event attendance calendar's layouts and month titles.
#include "tests/lobby/LobbyFixture.h"

#include "data/MultiString.h"
#include "engine/ui/UILabel.h"
#include "events/AttendanceItemObj.h"
#include "events/EventAttendanceUI.h"
#include "events/EventCycleData.h"
#include "events/EventData.h"
#include "events/EventDungeonUI.h"
#include "lobby/LobbyEventButton.h"
#include "lobby/LobbyEventTab.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::DateTime;

// Builds event records by hand, puts them into LoginManager's static dictionaries and the player's
// join lists, then enters the lobby and reads back what it made of them. Running events go into
// eventDic, ended ones into endEventDic and the event dungeon into nowEventCycle. Records must be
// in place before Enter() where a test checks what entry itself does, such as joining or settling.
// Type 4 is the bingo board and type 5 the attendance calendar. Dates are counted from
// ServerTime(), so a record runs or has ended whatever the fixture's clock says.
std::shared_ptr<EventData> Event(int uid, int type, int index, DateTime start, DateTime end) {
    auto event = std::make_shared<EventData>();
    event->eventUid = uid;
    event->eventName = 1;
    event->eventType = type;
    event->eventIndex = index;
    event->eventReward = 1;
    event->eventStartDate = start;
    event->eventEndDate = end;
    return event;
}

class EventTab : public lobbytest::OnlineLobby {
protected:
    EventTab() { LoginManager::player->eventUid = -1; }
    // These are static members that outlive the fixture, so an event left here would show up in
    // the next test's lobby.
    ~EventTab() override {
        LoginManager::eventDic.Clear();
        LoginManager::endEventDic.Clear();
        LoginManager::nowEventCycle.reset();
    }
    // The window opens a day ago and closes in nine days, so the event counts as running. The uid
    // is the dictionary key as well as the record's own id.
    void Run(int uid, int type, int index = 1) {
        LoginManager::eventDic.Set(uid, Event(uid, type, index, ServerTime().AddDays(-1), ServerTime().AddDays(9)));
    }
    Player& player() { return *LoginManager::player; }
};

// The slot of a button is the fixed count plus its place in the list. Slots 0 and 1 are (0, 18)
// and (0, -100), and slot 2 starts the next column at (-134, 134). With no fixed button the third
// event lands there; with two fixed ones the first event does.
TEST_F(EventTab, ButtonsTakeTheSlotsAfterTheFixedOnesAndASecondSwitchLeavesOneSet) {
    Run(101, 4);
    Run(102, 5, 0);
    Run(103, 1);
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    struct Case {
        int fixed;
        std::vector<engine::Vector3> places;
    };
    const Case cases[] = {
        {0, {{0, 18, 0}, {0, -100, 0}, {-134, 134, 0}}},
        {2, {{-134, 134, 0}, {-134, 18, 0}, {-134, -100, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixed);
        lobby->BuildEventTab(c.fixed);
        // The repeated call must replace the buttons of the first: if it only added, the list
        // would hold six.
        lobby->BuildEventTab(c.fixed);
        // An ASSERT, because the loop below indexes three entries.
        ASSERT_EQ(lobby->eventButtonList.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(lobby->eventButtonList[i]->transform().localPosition(), c.places[i]);
            EXPECT_EQ(lobby->eventButtonList[i]->index, static_cast<int>(i));
        }
    }
    EXPECT_EQ(std::count(player().joinEventUid.begin(), player().joinEventUid.end(), 101), 1) << "joined once";
    EXPECT_EQ(std::count(player().joinEventUid.begin(), player().joinEventUid.end(), 103), 0)
        << "only boards and calendars are joined";
    // The calendar's red dot reaches its own button.
    lobby->SetEventButtonRedDot(1, true);
    // Index 1 is event 102, the calendar, since the buttons keep the order 101, 102, 103.
    EXPECT_TRUE(lobby->eventButtonList[1]->redDotObj->activeSelf());
    EXPECT_FALSE(lobby->eventButtonList[0]->redDotObj->activeSelf());
}

// Both dates lie in the past and eventDic stays empty, so the boards are settled with no event
// running.
TEST_F(EventTab, AnEndedBoardPaysAThousandGoldATicketOnceNoEventRuns) {
    const DateTime start = ServerTime().AddDays(-20);
    const DateTime end = ServerTime().AddDays(-1);
    struct Board {
        int uid;
        const char* tickets;
        int gold;
    };
    // Gold comes from the first field, two counts joined by "_": "3_2" is 3 + 2 = 5 tickets, so 5
    // * 1000 = 5000. A lone "4" is not such a pair and pays nothing.
    const Board boards[] = {{201, "3_2/1_1_1_0_0_0/", 5000}, {202, "", 0}, {203, "4/x", 0}};
    for (const Board& board : boards) {
        LoginManager::endEventDic.Set(board.uid, Event(board.uid, 4, 1, start, end));
        // The join lists are parallel: one index describes one joined event, so each list gets
        // exactly one entry per board.
        player().joinEventUid.push_back(board.uid);
        player().joinEventName.push_back(1);
        player().joinEventType.push_back(4);
        player().joinEventIndex.push_back(1);
        player().joinEventData1.push_back("1_2");
        player().joinEventData2.push_back(board.tickets);
        player().joinEventData3.push_back("");
        player().joinEventStartDate.push_back(start);
        player().joinEventEndDate.push_back(end);
    }
    // Read before Enter(), because settling happens on entry or in the frames after it.
    const int gold = player().GetGold();
    LobbyUI* lobby = Enter();
    app->RunFrames(2);
    EXPECT_EQ(player().GetGold(), gold + 5000);
    EXPECT_EQ(lobby->lobbyEventTab->settledGold, 5000);
    EXPECT_TRUE(player().joinEventUid.empty()) << "every ended board leaves the join lists, paid or not";
    EXPECT_TRUE(player().joinEventData2.empty());
    // Both counts are worth the same: "0_1" is one ticket and pays 1000.
    EXPECT_EQ(LobbyEventTab::EndedBoardGold("0_1/x/y"), 1000);
}

// The entry opens even with no run left; the refusal comes at the go button, which closes the
// panel and leaves a message with the lobby.
TEST_F(EventTab, TheEventDungeonShowsWhatIsLeftAndRefusesOnceUsedUp) {
    auto cycle = std::make_shared<EventCycleData>();
    cycle->eventUid = 9;
    cycle->eventType = static_cast<int>(EventCycleData::EventType::DUNGEON);
    cycle->eventIndex = 1;
    cycle->eventReward = 3;
    cycle->eventEndDate = ServerTime().AddDays(3);
    LobbyUI* lobby = Enter();
    LoginManager::nowEventCycle = cycle;
    // Five runs used against the three allowed: 3 - 5 would be negative, and the label must stop
    // at "0 / 3".
    player().dungeonEventCount = 5;
    lobby->EventDungeonButtonClick();
    EventDungeonUI* entry = lobby->eventDungeonUI;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->dungeonType, 1);
    EXPECT_EQ(entry->nameLabel->text(), MultiString::Text("word_title_goldDungeonEvent"));
    EXPECT_EQ(entry->remainLabel->text(), MultiString::Format(MultiString::Text("word_remainCount"), {"0 / 3"}));
    entry->GoButtonClick();
    EXPECT_FALSE(entry->IsOpen());
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_notEnoughEventCount"));

    // The same panel object is reused, so its title must be rewritten when the cycle is gone.
    LoginManager::nowEventCycle.reset();
    lobby->EventDungeonButtonClick();
    EXPECT_EQ(entry->nameLabel->text(), "End") << "no event dungeon runs";
}

TEST_F(EventTab, TheEventCalendarsLayoutFollowsItsIndex) {
    struct Case {
        int index;
        float lineStep;
    };
    for (const Case& c : {Case{0, -245}, Case{1, -210}}) {
        SCOPED_TRACE(c.index);
        LoginManager::eventDic.Clear();
        // Each case has its own uid, 300 or 301, so the calendar is joined afresh and its first
        // day is due.
        Run(300 + c.index, 5, c.index);
        LobbyUI* lobby = Enter();
        EventAttendanceUI* calendar = lobby->eventAttendanceUI;
        ASSERT_EQ(calendar->attendanceItemObjList.size(), 14u);
        EXPECT_EQ(calendar->inputDaysUI2->activeSelf(), c.index == 0);
        EXPECT_EQ(calendar->inputDaysUI->activeSelf(), c.index != 0);
        // Item 7 is the first of the second line, seven to a line, so its y is exactly one line
        // step.
        EXPECT_EQ(calendar->attendanceItemObjList[7]->transform().localPosition(), (engine::Vector3{-630, c.lineStep, 0}));
        EXPECT_EQ(calendar->attendanceItemObjList[0]->transform().parent()->gameObject(),
                  c.index == 0 ? calendar->attendanceListRoot2 : calendar->attendanceListRoot);
        EXPECT_TRUE(calendar->attendanceItemObjList[0]->getableObj->activeSelf()) << "joined today, the first day is due";
        // The lobby is torn down so that the next Enter() builds the calendar for the next index.
        engine::GameObject::DestroyImmediate(lobby->transform().root()->gameObject());
        app->RunFrames(1);
    }
}

// The game day starts at 05:00, so the first hours of a month still belong to the one before: 1
// January 04:59 gives 12 and 05:00 gives 1. The 15th at 03:00 stays in March, because going back
// to the 14th crosses no month.
TEST(EventCalendarTitle, TheMonthTurnsAtFiveOnItsFirstDay) {
    struct Case {
        DateTime now;
        int month;
    };
    const Case cases[] = {
        {DateTime::Of(2027, 3, 1, 3, 0), 2}, {DateTime::Of(2027, 1, 1, 4, 59), 12}, {DateTime::Of(2027, 1, 1, 5, 0), 1},
        {DateTime::Of(2027, 3, 15, 3, 0), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        EXPECT_EQ(EventAttendanceUI::TitleMonth(c.now), c.month);
    }
}

}  // namespace
