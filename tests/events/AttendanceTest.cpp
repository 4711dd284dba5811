// The daily attendance calendar over the sample pack: the due test, the grid of 28 days and the
// seven-day layout, the refusals by day, claims in order with their random boxes and the
// inventory-room refusal.
#include "tests/lobby/LobbyFixture.h"

#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/Input.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "events/AchievementData.h"
#include "events/AttendanceData.h"
#include "events/AttendanceItemObj.h"
#include "events/AttendanceUI.h"
#include "lobby/GetItemPopup.h"

#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using Type = AttendanceData::AttendanceType;

// A game day runs from 05:00 to 04:59, so what counts is whether that hour lies between the two
// times, not how long has passed. From 04:30 to 05:00 is half an hour and a claim is due; from
// 05:00 to 04:59 the next morning is a minute short of a day and none is. MinValue stands for a
// player who has never claimed.
TEST(AttendanceDue, OneClaimPerGameDayFromFiveOClock) {
    struct Case {
        const char* name;
        DateTime last;
        DateTime now;
        bool due;
    };
    const Case cases[] = {
        {"04:30 to 05:00 of the same date", DateTime::Of(2027, 1, 5, 4, 30), DateTime::Of(2027, 1, 5, 5, 0), true},
        {"05:00 to 04:59 of the next date", DateTime::Of(2027, 1, 5, 5, 0), DateTime::Of(2027, 1, 6, 4, 59), false},
        {"04:59 to 04:59 of the next date", DateTime::Of(2027, 1, 5, 4, 59), DateTime::Of(2027, 1, 6, 4, 59), true},
        {"morning to night of one game day", DateTime::Of(2027, 1, 5, 6, 0), DateTime::Of(2027, 1, 5, 23, 0), false},
        {"no claim yet", DateTime::MinValue(), DateTime::Of(2027, 1, 5, 12, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AttendanceUI::Due(c.last, c.now), c.due);
    }
}

// Open must run before Day, because Day reads the screen through the lobby pointer that Open sets.
class Attendance : public lobbytest::OnlineLobby {
protected:
    // A calendar of the type with `claimed` days taken, the last at `last`, shown by its button.
    AttendanceUI* Open(Type type, int claimed, DateTime last) {
        // The player's fields are written before Enter, so the lobby and its calendar are built
        // from them. Changing them after the button click would test a screen that was laid out
        // for other values.
        Player& player = *LoginManager::player;
        player.attendanceType = static_cast<int>(type);
        player.attendanceStartTime = ServerTime();
        player.attendanceCheck = claimed;
        player.attendanceCheckTime = last;
        lobby = Enter();
        // Open returns a pointer, and the ASSERT macros return without a value, so only EXPECT
        // compiles here.
        EXPECT_NE(lobby, nullptr);
        lobby->AttendanceButtonClick();
        return lobby->attendanceUI;
    }
    // The equipment dictionary belongs to LoginManager and outlives the test. Boxes opened by a
    // claim, or an inventory filled on purpose, would otherwise count against the room of the next
    // test.
    ~Attendance() override { LoginManager::equipDic.Clear(); }
    // Takes the day as the player counts it, from 1, and looks in the container the open layout
    // uses: the fixed cells for seven days, the built list for 28.
    AttendanceItemObj* Day(int day) const {
        AttendanceUI* screen = lobby->attendanceUI;
        return screen->sevenDays ? screen->attendanceItemObjs[day - 1] : screen->attendanceItemObjList[day - 1];
    }
    Player& player() { return *LoginManager::player; }
    LobbyUI* lobby = nullptr;
};

TEST_F(Attendance, TheNormalCalendarLaysOutFourLinesOfSevenAndMarksTheDayDue) {
    AttendanceUI* screen = Open(Type::NORMAL, 3, DateTime::MinValue());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_FALSE(screen->sevenDays);
    EXPECT_TRUE(screen->inputDaysUI->activeSelf());
    EXPECT_FALSE(screen->sevenDaysUI->activeSelf());
    ASSERT_EQ(screen->attendanceItemObjList.size(), 28u);
    const std::pair<int, engine::Vector3> places[] = {
        {1, {-630, 0, 0}}, {7, {630, 0, 0}}, {8, {-630, -245, 0}}, {28, {630, -735, 0}}};
    for (const auto& [day, at] : places) EXPECT_EQ(Day(day)->transform().localPosition(), at) << "day " << day;
    for (int day = 1; day <= 28; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(Day(day)->clear, day <= 3);
        // With three days taken and a claim due, day 4 alone is marked as ready. Later days stay
        // unmarked even though they are unclaimed too.
        EXPECT_EQ(Day(day)->getableObj->activeSelf(), day == 4);
        const bool highlighted = day % 7 == 0;
        EXPECT_EQ(Day(day)->bgSprite->spriteName(), highlighted ? "common_box_100" : "common_box_104");
        EXPECT_EQ(Day(day)->backLightObj->activeSelf(), highlighted);
    }
    EXPECT_EQ(Day(2)->dayLabel->text(), "2d");
    EXPECT_EQ(Day(8)->quantityLabel->text(), std::to_string(2 * player().GetPatrolGoldPerHour()))
        << "two hours of patrol gold";
    // An equipment day shows the box in its rarity frame in place of the item icon, so the two
    // objects must never be active together.
    EXPECT_TRUE(Day(5)->equipment);
    EXPECT_TRUE(Day(5)->boxObj->activeSelf());
    EXPECT_FALSE(Day(5)->iconSprite->gameObject()->activeSelf());
    EXPECT_EQ(Day(5)->boxBgSprite->spriteName(), "equipment_frame_purple");
}

TEST_F(Attendance, ANewPlayersCalendarUsesTheSevenFixedCells) {
    AttendanceUI* screen = Open(Type::NEW, 0, DateTime::MinValue());
    EXPECT_TRUE(screen->sevenDays);
    EXPECT_TRUE(screen->sevenDaysUI->activeSelf());
    EXPECT_FALSE(screen->inputDaysUI->activeSelf());
    EXPECT_TRUE(screen->attendanceItemObjList.empty());
    EXPECT_TRUE(Day(1)->getableObj->activeSelf());
    EXPECT_EQ(Day(7)->dayLabel->text(), "7d");
}

TEST_F(Attendance, ATapWithNoClaimDueSaysWhyByTheTappedDay) {
    // The claim of an hour ago must fall in the same game day as the fixture's clock. A clock
    // between 05:00 and 06:00 would put it in the day before, and the taps would claim instead of
    // being refused.
    AttendanceUI* screen = Open(Type::NORMAL, 3, ServerTime().AddHours(-1));
    // With three days taken, day 4 is next and waits for tomorrow, day 6 still has earlier days
    // before it, and day 2 is already taken.
    const std::pair<int, const char*> cases[] = {
        {4, "message_attendance_getTomorrow"}, {6, "message_attendance_getBefore"}, {2, "message_attendance_alreadyGet"}};
    for (const auto& [day, code] : cases) {
        SCOPED_TRACE(day);
        Day(day)->ItemClick();
        EXPECT_EQ(screen->lastTextPopup, MultiString::Text(code));
        EXPECT_EQ(player().attendanceCheck, 3);
    }
    EXPECT_FALSE(Day(4)->getableObj->activeSelf());
}

TEST_F(Attendance, ATapClaimsTheNextDayInOrderWhicheverCellWasTapped) {
    AttendanceUI* screen = Open(Type::NORMAL, 3, DateTime::MinValue());
    // The count and the time are read before the tap, so the checks below measure this claim
    // alone.
    const int shown = lobby->grantsShown;
    const DateTime tapped = ServerTime();
    // A finger on day 6: day 4, a random box, is the one claimed.
    engine::Input::TapPointer(app->ui().WorldToScreen(Day(6)->transform().position()));
    // The tap goes through the real input path, so frames have to run before the cell sees it and
    // the grant can finish.
    app->RunSeconds(3.0);
    EXPECT_EQ(screen->lastClaimDay, 4);
    EXPECT_EQ(player().attendanceCheck, 4);
    // The server clock may move on while the frames run, so the stored time is held between two
    // readings instead of being compared with one.
    EXPECT_GE(player().attendanceCheckTime, tapped);
    EXPECT_LE(player().attendanceCheckTime, ServerTime());
    EXPECT_TRUE(Day(4)->clear);
    EXPECT_FALSE(Day(4)->getableObj->activeSelf());
    EXPECT_FALSE(Day(6)->clear);
    EXPECT_EQ(lobby->grantsShown, shown + 1);
    ASSERT_EQ(lobby->purchaseEquipList.size(), 1u) << "the box opened into one equipment";

    // Day 5 is now the next in order, so it gets the refusal for tomorrow and not the one for a
    // day too far ahead.
    Day(5)->ItemClick();
    EXPECT_EQ(screen->lastTextPopup, MultiString::Text("message_attendance_getTomorrow"))
        << "a second claim the same game day is refused";
    EXPECT_EQ(player().attendanceCheck, 4);
}

TEST_F(Attendance, ARandomBoxDayOfThreeDrawsThreeEquipmentLinesCountedOnce) {
    player().InitAchievement();
    const int equipment = static_cast<int>(AchievementData::ClearCondition::GETEQUIPMENT);
    ASSERT_NE(player().achievementDic.Find(equipment), nullptr);
    const int counted = player().achievementDic.At(equipment);
    // Ten days taken make day 11, the box of three, the next claim.
    Open(Type::NORMAL, 10, DateTime::MinValue());
    Day(11)->ItemClick();
    app->RunSeconds(3.0);
    EXPECT_EQ(player().attendanceCheck, 11);
    int drawn = 0;
    // Equal draws are merged into one line with a higher num, so the pieces are summed. Two equal
    // pieces and one other give two lines: drawn is 3, while the achievement counter rises by 2.
    for (const ConfirmPurchaseData& line : lobby->purchaseEquipList) drawn += line.num;
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(player().achievementDic.At(equipment), counted + static_cast<int>(lobby->purchaseEquipList.size()))
        << "the grant's merged lines, once";
}

TEST_F(Attendance, AnEquipmentDayWaitsForRoomInTheInventory) {
    AttendanceUI* screen = Open(Type::NORMAL, 4, DateTime::MinValue());
    // Fills the inventory up to the pack's own limit, so the test still holds when that setting
    // changes. Day 5 is the equipment day seen in the calendar test.
    for (int i = 0; i < LobbyUI::SettingInt("inventory_equipment_max", 0); ++i) {
        LoginManager::equipDic.Set("owned" + std::to_string(i), std::make_shared<EquipmentData>());
    }
    Day(5)->ItemClick();
    app->RunSeconds(1.0);
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_equipment_full"));
    // A refusal must leave no trace: the day is not counted, no claim is recorded and the cell
    // stays ready, so the player can make room and tap again.
    EXPECT_EQ(player().attendanceCheck, 4);
    EXPECT_EQ(screen->lastClaimDay, 0);
    EXPECT_TRUE(Day(5)->getableObj->activeSelf());
}

TEST_F(Attendance, ASecondTapWhileTheDaysClaimWaitsOnABusyGrantRecordClaimsOneDay) {
    Open(Type::NORMAL, 3, DateTime::MinValue());
    // A confirmation that failed once: its record holds the next equipment grant until retried.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
    lobby->GetRewardItem(ServerScriptManager::CSType::post, "Got", {ItemData::ItemType::EQUIPMENT}, {"sword1"}, {1},
                         {ItemData::Rarity::RARE});
    app->RunSeconds(2.0);
    // Without a pending record the first tap's grant could go straight ahead, and the second tap
    // would no longer arrive while a claim is waiting.
    ASSERT_TRUE(LoginManager::RecordPending());
    const int shown = lobby->grantsShown;
    Day(4)->ItemClick();
    Day(4)->ItemClick();
    EXPECT_EQ(player().attendanceCheck, 3) << "the day is marked once its grant went ahead";
    app->RunSeconds(3.0);
    EXPECT_EQ(player().attendanceCheck, 4);
    EXPECT_EQ(lobby->grantsShown, shown + 1);
}

}  // namespace
