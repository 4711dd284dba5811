// The lobby's event switch over the sample pack: the seven-day event of a new profile, joining,
// refreshing and retiring cycle events, the fixed buttons and the next-event timer.
#include "tests/events/EventFixture.h"

#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "events/EventCycleData.h"
#include "online/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::DateTime;
using Login = EventAchievementData::ClearCondition;

using eventtest::Row;
using eventtest::SetCycle;

// Each test sets the server clock, the cycle and the stored profile, lets Enter() or CheckEvent()
// run the switch, and reads the result from the player and the lobby's buttons. In eventUid, 0 is
// a new profile still owed the seven-day event and -1 is no event.
class EventSwitch : public lobbytest::SampleLobby {
protected:
    EventSwitch() {
        // A profile past its seven-day event unless a test says otherwise.
        LoginManager::player->eventUid = -1;
        // No earlier event either, so no exchange is open and the coin button shows only for what
        // a test sets up.
        LoginManager::player->beforeEventUid = -1;
        LoginManager::player->beforeEventRewardUid = -1;
    }
    ~EventSwitch() override { eventtest::ClearCycle(); }
    // A missing button counts as hidden, so a false result does not prove that the object exists.
    static bool Shown(const engine::GameObject* button) { return button != nullptr && button->activeSelf(); }

    Player& player() { return *LoginManager::player; }
};

TEST_F(EventSwitch, ANewProfileGetsTheSevenDayEventToTheEndOfItsTenthGameDay) {
    struct Case {
        const char* name;
        DateTime now;
        DateTime end;
    };
    // Game days change at 05:00. At 04:30 on 1 March the first day is still 28 February, the tenth
    // is 9 March, and it ends on 10 March at 05:00. Half an hour later the first day is 1 March
    // and the end moves to 11 March.
    const Case cases[] = {
        {"04:30 on 1 March is still the last day of February", DateTime::Of(2027, 3, 1, 4, 30), DateTime::Of(2027, 3, 10, 5)},
        {"05:00 on 1 March", DateTime::Of(2027, 3, 1, 5), DateTime::Of(2027, 3, 11, 5)},
    };
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetServerTime(c.now);
        // Put back to 0 for each case, since the case before left the seven-day event joined.
        player().eventUid = 0;
        // A leftover count that the new event must not inherit.
        player().eventAchievementDic.Set(static_cast<int>(Login::KILLENEMY), 9);
        EXPECT_TRUE(lobby->CheckEvent(false, false)) << "no fly-in without checkUnlock";
        EXPECT_EQ(player().eventUid, EventCycleData::kWeekEventUid);
        EXPECT_EQ(player().eventType, static_cast<int>(EventCycleData::EventType::WEEK));
        EXPECT_EQ(player().eventIndex, 1);
        EXPECT_EQ(player().eventRewardUid, 3);
        EXPECT_EQ(player().eventStartDate, c.now);
        EXPECT_EQ(player().eventEndDate, c.end);
        EXPECT_EQ(player().eventRewardEndDate, c.end) << "its exchange closes with it";
        EXPECT_EQ(player().GetEventAchievementCount(static_cast<int>(Login::KILLENEMY)), 0) << "counters start empty";
        EXPECT_TRUE(Shown(lobby->eventAchievementWeekButtonObj));
        EXPECT_FALSE(lobby->eventSwitches.back().flyIn);
        EXPECT_EQ(lobby->eventTabFixedButtons, 1);
    }
}

TEST_F(EventSwitch, ANewAccountsEntryFliesTheSevenDayButtonInAndThenResumesTheChain) {
    // Has to be set before Enter(), because entering the lobby is what runs the switch with its
    // fly-in.
    player().eventUid = 0;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_FALSE(lobby->eventSwitches.empty());
    EXPECT_TRUE(lobby->eventSwitches.front().flyIn);
    // Looks the name up in the list of checks the lobby has run so far, so the same question can
    // be asked before and after the fly-in.
    const auto ran = [&](const char* check) {
        return std::find(lobby->checkChain.begin(), lobby->checkChain.end(), check) != lobby->checkChain.end();
    };
    EXPECT_TRUE(ran("event"));
    EXPECT_FALSE(ran("attendance")) << "the fly-in holds the rest of the chain";
    EXPECT_TRUE(lobby->clearBlockObj->activeSelf());
    const engine::Vector3 home = {0, 18, 0};
    EXPECT_NE(lobby->eventAchievementWeekButtonObj->transform().localPosition(), home) << "it starts mid-screen";
    // Enough frames for the whole flight. Afterwards the block is lifted and the button rests at
    // its home place in full size.
    app->RunFrames(120);
    EXPECT_FALSE(lobby->clearBlockObj->activeSelf());
    EXPECT_EQ(lobby->eventAchievementWeekButtonObj->transform().localPosition(), home);
    EXPECT_EQ(lobby->eventAchievementWeekButtonObj->transform().localScale(), (engine::Vector3{1, 1, 1}));
    const std::vector<std::string> rest = {"attendance", "redDot", "lobbyPackage"};
    const auto at = std::find(lobby->checkChain.begin(), lobby->checkChain.end(), "attendance");
    ASSERT_LE(at + 3, lobby->checkChain.end());
    // The three checks must follow one another directly and in this order, so one that was
    // skipped, repeated or moved shows up here.
    EXPECT_EQ(std::vector<std::string>(at, at + 3), rest);
    EXPECT_TRUE(lobby->rollOver.ran) << "the daily roll-over ran after the fly-in";
}

TEST_F(EventSwitch, ACoinEventIsJoinedOnceAndCountsTodaysLoginWhenJoinedAfterTheRollOver) {
    struct Case {
        const char* name;
        DateTime lastLogin;
        int login;
    };
    const DateTime start = DateTime::Of(2027, 5, 6, 5);
    const DateTime end = DateTime::Of(2027, 5, 20, 12);
    const DateTime now = DateTime::Of(2027, 5, 10, 12);
    // At 05:30 today the daily roll-over has already passed, so joining has to count the login
    // itself. With a last login yesterday the roll-over is still to come, and counting here as
    // well would give two logins for one day.
    const Case cases[] = {
        {"entered at 05:30 today", DateTime::Of(2027, 5, 10, 5, 30), 1},
        {"entered yesterday at 20:00", DateTime::Of(2027, 5, 9, 20), 0},
    };
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetServerTime(now);
        SetCycle(Row(7, 1, start, end));
        // The first case leaves event 7 joined. Without this the second would only refresh it and
        // never test the join.
        player().eventUid = -1;
        // Joining also brings the stage achievement up to date: standing at stage 6 means 5
        // cleared stages, although the counter starts from 0.
        player().nowStage = 6;
        player().lastLoginTime = c.lastLogin;
        player().achievementDic.Set(static_cast<int>(AchievementData::ClearCondition::CLEARSTAGE), 0);
        ASSERT_TRUE(lobby->CheckEvent(false, false));
        EXPECT_EQ(player().eventUid, 7);
        EXPECT_EQ(player().eventType, 1);
        EXPECT_EQ(player().eventRewardEndDate, DateTime::Of(2027, 5, 23, 12)) << "the exchange stays open three days";
        EXPECT_EQ(player().GetEventAchievementCount(static_cast<int>(Login::LOGIN)), c.login);
        EXPECT_EQ(player().achievementDic.At(static_cast<int>(AchievementData::ClearCondition::CLEARSTAGE)), 5);
        EXPECT_TRUE(Shown(lobby->eventAchievementButtonObj));
        EXPECT_FALSE(Shown(lobby->eventDungeonButtonObj));
        EXPECT_EQ(lobby->eventTabFixedButtons, 1);

        // Values that a second join would wipe, which makes it visible if the next switch starts
        // the event over.
        player().eventCoin = 40;
        player().AddEventAchievement(static_cast<int>(Login::KILLENEMY), 3);
        ASSERT_TRUE(lobby->CheckEvent(false, false));
        EXPECT_EQ(player().eventCoin, 40) << "a second switch does not join again";
        EXPECT_EQ(player().GetEventAchievementCount(static_cast<int>(Login::KILLENEMY)), 3);
        EXPECT_EQ(player().GetEventAchievementCount(static_cast<int>(Login::LOGIN)), c.login) << "nor counts LOGIN again";
    }
}

// The cycle read at sign-in named the event as running; the lobby is entered after its end.
TEST_F(EventSwitch, AStaleReadingNeverJoinsAnEndedEventAgain) {
    // Each case joins the event while it runs, leaves the cycle untouched, and moves only the
    // clock. The switch then has to judge the event by the time and not by the reading that still
    // lists it.
    struct Case {
        const char* name;
        DateTime now;
        bool running;
    };
    const DateTime start = DateTime::Of(2027, 5, 6, 5);
    const DateTime end = DateTime::Of(2027, 5, 20, 4, 59, 59);
    // The end second itself still counts as running, so at 04:59:59 the event and its 55 coins
    // stay where they are.
    const Case cases[] = {
        {"an hour after the end", DateTime::Of(2027, 5, 20, 6), false},
        {"at the end's exact second", end, true},
    };
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetServerTime(DateTime::Of(2027, 5, 10, 12));
        SetCycle(Row(7, 1, start, end));
        player().eventUid = -1;
        // The first case files event 7 as the previous one, so these fields are emptied again
        // before the second joins it.
        player().beforeEventUid = -1;
        player().beforeEventRewardUid = -1;
        ASSERT_TRUE(lobby->CheckEvent(false, false));
        ASSERT_EQ(player().eventUid, 7);
        player().eventCoin = 55;
        player().AddEventAchievement(static_cast<int>(Login::KILLENEMY), 4);

        SetServerTime(c.now);
        ASSERT_TRUE(lobby->CheckEvent(false, false));
        if (c.running) {
            EXPECT_EQ(player().eventUid, 7);
            EXPECT_EQ(player().eventCoin, 55);
            EXPECT_EQ(player().eventEndDate, end);
        } else {
            EXPECT_EQ(player().eventUid, -1) << "retired, not joined again";
            EXPECT_EQ(player().beforeEventUid, 7);
            EXPECT_EQ(player().beforeEventCoin, 55) << "the coins wait in the exchange";
            EXPECT_EQ(player().GetBeforeEventAchievementCount(static_cast<int>(Login::KILLENEMY)), 4);
            EXPECT_TRUE(Shown(lobby->eventAchievementButtonObj)) << "the exchange is still open";
            // The current event is now -1. Another switch must not file that empty state over the
            // previous event, or the 55 coins would be lost to the exchange.
            ASSERT_TRUE(lobby->CheckEvent(false, false));
            EXPECT_EQ(player().beforeEventCoin, 55) << "a later switch keeps the previous record";
        }
    }
}

// One profile goes through all the cases with the clock only moving forward. The first retires the
// event, the second finds the exchange still open, and the third closes it.
TEST_F(EventSwitch, TheExchangeClosesThreeDaysAfterTheEnd) {
    const DateTime end = DateTime::Of(2027, 5, 20, 12);
    SetCycle(Row(7, 1, DateTime::Of(2027, 5, 6, 5), end));
    SetServerTime(DateTime::Of(2027, 5, 10, 12));
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(player().eventUid, 7);
    player().eventCoin = 30;
    struct Case {
        const char* name;
        DateTime now;
        int beforeUid;
        bool coinButton;
    };
    // The event ends on 20 May at 12:00 and the exchange on 23 May at 12:00. One second earlier it
    // is open, at the exact second it is closed. This differs from the event's own end, whose last
    // second still counts.
    const Case cases[] = {
        {"a day after the end", end.AddDays(1), 7, true},
        {"a second before the exchange's end", end.AddDays(3).AddSeconds(-1), 7, true},
        {"at the exchange's end", end.AddDays(3), -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetServerTime(c.now);
        ASSERT_TRUE(lobby->CheckEvent(false, false));
        EXPECT_EQ(player().eventUid, -1);
        EXPECT_EQ(player().beforeEventUid, c.beforeUid);
        EXPECT_EQ(Shown(lobby->eventAchievementButtonObj), c.coinButton);
        // The count of fixed buttons has to follow the button, or the tab would keep a place for
        // one that is gone.
        EXPECT_EQ(lobby->eventTabFixedButtons, c.coinButton ? 1 : 0);
    }
}

TEST_F(EventSwitch, WithNoEventRunningTheTimerWaitsForTheEarliestStart) {
    SetServerTime(DateTime::Of(2027, 5, 25, 12));
    const DateTime first = DateTime::Of(2027, 6, 1, 5);
    // Three rows joined by a slash form one flat list of fields, as the server gives it. The
    // earliest start is not in the first row, so taking the first row would fail, and rows 9 and
    // 10 start together to test the tie.
    SetCycle(Row(8, 1, DateTime::Of(2027, 6, 3, 5), DateTime::Of(2027, 6, 10, 5)) + "/" +
             Row(9, 1, first, DateTime::Of(2027, 6, 2, 5)) + "/" +
             Row(10, 1, first, DateTime::Of(2027, 6, 2, 6)));
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->nextEventTimer, nullptr);
    EXPECT_TRUE(lobby->nextEventTimer->timerOn);
    EXPECT_EQ(lobby->nextEventTimer->endTime, first);
    EXPECT_EQ(lobby->eventSwitches.back().nextEventStart, first);
    EXPECT_EQ(player().eventUid, -1);

    // At the start the cycle is read again and the event joined.
    SetServerTime(first.AddSeconds(1));
    // The test does not call CheckEvent() here: the lobby's timer has to run out and start the
    // switch by itself.
    app->RunFrames(2);
    EXPECT_EQ(player().eventUid, 9) << "the first of two equal starts";
    EXPECT_TRUE(Shown(lobby->eventAchievementButtonObj));
}

TEST_F(EventSwitch, AStoredMinusTwoIsNoEvent) {
    SetServerTime(DateTime::Of(2027, 5, 10, 12));
    SetCycle(Row(7, 1, DateTime::Of(2027, 5, 6, 5), DateTime::Of(2027, 5, 20, 12)));
    // Set before entering, so the switch meets the value as a stored profile would bring it.
    player().eventUid = -2;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(player().eventUid, 7) << "joined as from -1";
}

TEST_F(EventSwitch, AnEventDungeonIsAdoptedOnlyOnceTheDungeonsAreUnlocked) {
    SetServerTime(DateTime::Of(2027, 5, 10, 12));
    SetCycle(Row(7, 2, DateTime::Of(2027, 5, 6, 5), DateTime::Of(2027, 5, 20, 12), 2));
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    // The clock is inside the event's dates, so the missing unlock is what keeps the dungeon event
    // out.
    EXPECT_EQ(player().eventUid, -1) << "locked: not adopted";
    EXPECT_FALSE(Shown(lobby->eventDungeonButtonObj));

    auto& unlocks = player().unlockList;
    // The list may be shorter than the number of unlocks, so it is sized before the entry is
    // written by index. Added entries are false and stay locked.
    unlocks.resize(Player::kUnlockCount, false);
    unlocks[static_cast<std::size_t>(Player::UnlockContents::SPECIALDUNGEON)] = true;
    // Neither the cycle nor the clock has changed since the refusal. The same event is adopted now
    // because of the unlock alone.
    ASSERT_TRUE(lobby->CheckEvent(false, false));
    EXPECT_EQ(player().eventUid, 7);
    EXPECT_EQ(player().eventType, 2);
    EXPECT_TRUE(Shown(lobby->eventDungeonButtonObj));
    EXPECT_EQ(lobby->eventDungeonButtonObj->transform().localPosition(), (engine::Vector3{0, 18, 0}));
    EXPECT_EQ(lobby->eventTabFixedButtons, 1);
}

}  // namespace
