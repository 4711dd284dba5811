// A player's day in the lobby over the sample pack on the embedded back end, by the taps a player
// makes: the daily and the event calendar each claimed once and refused a second time, the bingo
// board's login ticket drawn, a cell picked and the row completed claimed, the mail box opened,
// claimed one by one and all at once and emptied, and the start bonus chosen and received three
// days later.
#include "tests/lobby/LobbyFixture.h"

#include "client/PopupObj.h"
#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "events/AttendanceItemObj.h"
#include "events/AttendanceUI.h"
#include "events/BingoEventRewardObj.h"
#include "events/BingoEventUI.h"
#include "events/EventBingoMissionObj.h"
#include "events/EventBingoMissionPopup.h"
#include "events/EventAttendanceUI.h"
#include "events/EventData.h"
#include "events/InvenPostData.h"
#include "events/PostData.h"
#include "events/PostObj.h"
#include "events/PostUI.h"
#include "events/StartBonusRewardUI.h"
#include "events/StartBonusSelectObj.h"
#include "events/StartBonusSelectUI.h"
#include "events/StartBonusUI.h"
#include "lobby/LobbyEventButton.h"

#include "engine/ui/UISystem.h"
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::DateTime;

class EventsScenario : public lobbytest::OnlineLobby {
protected:
    EventsScenario() {
        LoginManager::loadServerTime = true;
        LoginManager::LoadEventSchedule();
        app->RunSeconds(1.0);
        std::vector<backend::ItemInstance> items;
        client.GetUserInventory([&](const backend::InventoryResult& r) { items = r.inventory; }, {});
        app->RunFrames(2);
        account->LoadPlayerInventory(items, false);
        app->RunFrames(3);
        Player& player = *LoginManager::player;
        // Yesterday's login: this entry starts a game day.
        player.lastLoginTime = DateTime::Of(2027, 1, 4, 12, 0, 0);
        player.bonusDic.Set("startBonus", "startBonus//1_1_1_0_0_0");
        // The schedule's bingo board, joined before: four cells of its first row marked and three
        // tickets 2 held.
        const auto board = lobbytest::SampleBoard(DateTime::Of(2026, 12, 28, 5, 0, 0), DateTime::Of(2027, 12, 27, 4, 59, 59));
        lobbytest::JoinedBefore(player, *board, "1_2_3_4", "0_3");
    }
    ~EventsScenario() override {
        LoginManager::postList.clear();
        LoginManager::invenPostList.Clear();
        LoginManager::PostCatalogItem.Clear();
        LoginManager::PostCatalogContainer.clear();
        LoginManager::loadServerTime = LoginManager::loadTitleData = false;
        LoginManager::onServerDataLoaded = nullptr;
    }
    void Tap(engine::Transform* target) {
        ASSERT_NE(target, nullptr);
        engine::Input::TapPointer(app->ui().WorldToScreen(target->position()));
        app->RunFrames(2);
    }
    PostObj* Entry(PostUI& box, const std::string& id) {
        for (PostObj* entry : box.postList) {
            if (entry->gameObject()->activeSelf() && entry->data != nullptr && entry->data->uid == id) return entry;
        }
        return nullptr;
    }
};

TEST_F(EventsScenario, ADayOfCalendarsMailAndTheStartBonus) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    Player& player = *LoginManager::player;

    // The tab shows the schedule's running events after the fixed buttons: the coin event of the
    // lobby schedule, the bingo board and the event attendance.
    ASSERT_EQ(lobby->eventButtonList.size(), 3u);
    EXPECT_EQ(lobby->eventButtonList[1]->eventUid, 4);
    EXPECT_EQ(lobby->eventButtonList[2]->eventUid, 5);
    EXPECT_EQ(lobby->eventButtonList[0]->transform().localPosition(),
              LobbyUI::GetEventIconPosition(lobby->eventTabFixedButtons));
    const auto joined = [&](int uid) {
        return std::find(player.joinEventUid.begin(), player.joinEventUid.end(), uid) != player.joinEventUid.end();
    };
    EXPECT_TRUE(joined(101) && joined(102));
    const auto at = std::find(player.joinEventUid.begin(), player.joinEventUid.end(), 102) - player.joinEventUid.begin();
    EXPECT_TRUE(lobby->eventButtonList[2]->redDotObj->activeSelf()) << "the first event day is due";

    // The start bonus stands over the roll-over's calendar: the choice first.
    StartBonusUI* bonus = lobby->startBonusUI;
    ASSERT_TRUE(bonus->IsOpen());
    bonus->selectUI->selectObjList[3]->ItemClick();
    const std::string gift = bonus->selectUI->selectObjList[3]->equipmentData->uid;
    bonus->selectUI->SelectButtonClick();
    bonus->selectUI->selectPopupObj->Button1Click();
    bonus->UIOff();

    // The daily calendar the roll-over opened: today's day through its cell, then refused.
    AttendanceUI* daily = lobby->attendanceUI;
    ASSERT_TRUE(daily->IsOpen());
    const int claimed = player.attendanceCheck;
    Tap(&daily->NextCell()->transform());
    app->RunSeconds(2.0);
    EXPECT_EQ(player.attendanceCheck, claimed + 1);
    daily->attendanceItemObjList.empty() ? daily->attendanceItemObjs[claimed + 1]->ItemClick()
                                         : daily->attendanceItemObjList[claimed + 1]->ItemClick();
    EXPECT_EQ(daily->lastTextPopup, MultiString::Text("message_attendance_getTomorrow"));
    daily->UIOff();

    // The event calendar through its tab button.
    lobby->eventButtonList[2]->ButtonClick();
    EventAttendanceUI* event = lobby->eventAttendanceUI;
    ASSERT_TRUE(event->IsOpen());
    ASSERT_FALSE(event->attendanceItemObjList.empty());
    const std::string claimedAt = TimeServer::GetDateTimeString(ServerTime());
    event->attendanceItemObjList[0]->ItemClick();
    app->RunSeconds(2.0);
    EXPECT_EQ(player.joinEventData1[at], "1");
    EXPECT_EQ(player.joinEventData2[at], claimedAt) << "the claim's time, as date text";
    EXPECT_FALSE(lobby->eventButtonList[2]->redDotObj->activeSelf());
    event->attendanceItemObjList[1]->ItemClick();
    EXPECT_EQ(event->lastTextPopup, MultiString::Text("message_attendance_getTomorrow"));
    event->UIOff();

    // The bingo board through its tab button: the day's login mission pays a ticket 1, which draws
    // a cell; three tickets 2 pick the rest of the first row, whose reward is then claimed.
    EXPECT_TRUE(lobby->eventButtonList[1]->redDotObj->activeSelf()) << "the login mission is reached";
    lobby->eventButtonList[1]->ButtonClick();
    BingoEventUI* bingo = lobby->bingoEventUI;
    ASSERT_TRUE(bingo->IsOpen());
    bingo->MissionButtonClick();
    EventBingoMissionPopup* missions = bingo->eventBingoMissionPopup;
    ASSERT_TRUE(missions->IsOpen());
    missions->missionObjList[0]->ClearButtonClick();
    EXPECT_EQ(bingo->ticket1, 1);
    missions->UIOff();
    bingo->UseButtonClick1();
    app->RunSeconds(3.5);
    EXPECT_EQ(bingo->ticket1, 0);
    EXPECT_EQ(static_cast<int>(bingo->selectNumberList.size()) + bingo->ticket2, 4 + 3 + 1) << "a mark or a ticket 2";
    if (!bingo->Marked(5)) {
        bingo->UseButtonClick2();
        bingo->BingoObjClick(4);
    }
    EXPECT_TRUE(bingo->Marked(5));
    BingoEventRewardObj* row = bingo->horizontalRewardObj[0];
    EXPECT_TRUE(row->getableObj->activeSelf());
    const int gold = player.GetGold();
    row->RewardClick();
    EXPECT_EQ(bingo->getHorizontalRewardList, std::vector<int>{1});
    EXPECT_EQ(player.GetGold(), gold + 1000);
    bingo->UIOff();

    // The mail box: a notice read, the gift claimed, the rest at once, then emptied.
    lobby->PostButtonClick();
    PostUI& box = *lobby->postUI;
    const int jewels = player.GetJewel();
    Entry(box, "news_notice")->PostClick();
    Entry(box, "news_gift")->PostClick();
    box.GetButtonClick();
    app->RunSeconds(2.0);
    EXPECT_EQ(player.GetJewel(), jewels + 300);
    EXPECT_EQ(OwnedOnServer("sword3"), 1);
    box.GetAllButtonClick();
    app->RunSeconds(2.0);
    EXPECT_EQ(player.GetJewel(), jewels + 300 + 100 + 100) << "the welcome news and the letter";
    EXPECT_EQ(OwnedOnServer("sword2"), 1);
    for (const char* id : {"news_welcome", "news_notice", "news_gift"}) {
        Entry(box, id)->PostClick();
        box.DeleteButtonClick();
    }
    EXPECT_EQ(Entry(box, "news_gift"), nullptr);
    box.UIOff();

    // Three days on, the entry's start-bonus check opens it with its gift ready.
    SetServerTime(ServerTime().AddDays(3).AddMinutes(1));
    app->RunFrames(2);
    lobby->CheckStartBonusTimer();
    ASSERT_TRUE(bonus->IsOpen());
    EXPECT_TRUE(bonus->rewardUI->timerEnd);
    bonus->rewardUI->GetButtonClick();
    app->RunSeconds(3.0);
    EXPECT_EQ(OwnedOnServer(gift), 1);
    EXPECT_TRUE(LoginManager::player->bonusDic.ContainsKey("startBonusEnd"));
    EXPECT_FALSE(LoginManager::player->bonusDic.ContainsKey("startBonus"));
}

}  // namespace
