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
#include "events/BingoEventObj.h"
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

#include "engine/FindChild.h"
#include "engine/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "lobby/GetItemPopup.h"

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
    // A finger on the object, which must be what it reaches (or a part of it); then the seconds the
    // tap's answer takes.
    void Tap(const engine::GameObject* target, double seconds = 0) {
        ASSERT_NE(target, nullptr);
        const engine::Vector2 at = app->ui().WorldToScreen(target->transform().position());
        const engine::GameObject* hit = app->ui().Raycast(at);
        ASSERT_TRUE(hit != nullptr && (hit == target || hit->transform().IsChildOf(&target->transform())))
            << target->name << " lies under " << (hit != nullptr ? hit->name : "nothing");
        engine::Input::TapPointer(at);
        app->RunFrames(2);
        if (seconds > 0) app->RunSeconds(seconds);
    }
    // The items-received popup a grant opened over the panel, confirmed once its cells are out.
    void Confirm() {
        GetItemPopup* received = LobbyUI::instance->getItemPopup;
        ASSERT_TRUE(received->IsOpen());
        for (int frame = 0; frame < 600 && !received->confirmButtonObj->activeInHierarchy(); ++frame) app->RunFrames(1);
        Tap(received->confirmButtonObj);
        EXPECT_FALSE(received->IsOpen());
    }
    static const engine::GameObject* Close(const LobbyPanel& panel) { return engine::FindChild(panel.ui, "CloseButton"); }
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

    // The daily calendar the roll-over opened, above every panel: today's day through its cell, then
    // refused.
    AttendanceUI* daily = lobby->attendanceUI;
    ASSERT_TRUE(daily->IsOpen());
    const int claimed = player.attendanceCheck;
    Tap(daily->NextCell()->gameObject(), 2.0);
    EXPECT_EQ(player.attendanceCheck, claimed + 1);
    Confirm();
    Tap(daily->NextCell()->gameObject());
    EXPECT_EQ(daily->lastTextPopup, MultiString::Text("message_attendance_getTomorrow"));
    EXPECT_EQ(player.attendanceCheck, claimed + 1);
    Tap(Close(*daily));
    EXPECT_FALSE(daily->IsOpen());

    // The start bonus the entry opened, under the calendar until that closes: the choice.
    StartBonusUI* bonus = lobby->startBonusUI;
    ASSERT_TRUE(bonus->IsOpen());
    Tap(bonus->selectUI->selectObjList[3]->gameObject());
    const std::string gift = bonus->selectUI->selectObjList[3]->equipmentData->uid;
    Tap(bonus->selectUI->selectButton->gameObject());
    Tap(bonus->selectUI->selectPopupObj->button1Obj);
    Tap(Close(*bonus));
    EXPECT_FALSE(bonus->IsOpen());

    // The event calendar through its tab button.
    Tap(lobby->eventButtonList[2]->gameObject());
    EventAttendanceUI* event = lobby->eventAttendanceUI;
    ASSERT_TRUE(event->IsOpen());
    ASSERT_FALSE(event->attendanceItemObjList.empty());
    const std::string claimedAt = TimeServer::GetDateTimeString(ServerTime());
    Tap(event->attendanceItemObjList[0]->gameObject(), 2.0);
    Confirm();
    EXPECT_EQ(player.joinEventData1[at], "1");
    EXPECT_EQ(player.joinEventData2[at], claimedAt) << "the claim's time, as date text";
    EXPECT_FALSE(lobby->eventButtonList[2]->redDotObj->activeSelf());
    Tap(event->attendanceItemObjList[1]->gameObject());
    EXPECT_EQ(event->lastTextPopup, MultiString::Text("message_attendance_getTomorrow"));
    Tap(Close(*event));

    // The bingo board through its tab button: the day's login mission pays a ticket 1, which draws
    // a cell; three tickets 2 pick the rest of the first row, whose reward is then claimed.
    EXPECT_TRUE(lobby->eventButtonList[1]->redDotObj->activeSelf()) << "the login mission is reached";
    Tap(lobby->eventButtonList[1]->gameObject());
    BingoEventUI* bingo = lobby->bingoEventUI;
    ASSERT_TRUE(bingo->IsOpen());
    Tap(bingo->missionButton->gameObject());
    EventBingoMissionPopup* missions = bingo->eventBingoMissionPopup;
    ASSERT_TRUE(missions->IsOpen());
    Tap(missions->missionObjList[0]->clearButton->gameObject());
    EXPECT_EQ(bingo->ticket1, 1);
    Tap(engine::FindChild(missions->ui, "CloseButton"));
    EXPECT_FALSE(missions->IsOpen());
    Tap(bingo->useButton1->gameObject(), 3.5);
    EXPECT_EQ(bingo->ticket1, 0);
    EXPECT_EQ(static_cast<int>(bingo->selectNumberList.size()) + bingo->ticket2, 4 + 3 + 1) << "a mark or a ticket 2";
    if (!bingo->Marked(5)) {
        Tap(bingo->useButton2->gameObject());
        Tap(bingo->bingoEventObjList[4]->gameObject());
    }
    EXPECT_TRUE(bingo->Marked(5));
    BingoEventRewardObj* row = bingo->horizontalRewardObj[0];
    EXPECT_TRUE(row->getableObj->activeSelf());
    const int gold = player.GetGold();
    Tap(row->gameObject());
    EXPECT_EQ(bingo->getHorizontalRewardList, std::vector<int>{1});
    EXPECT_EQ(player.GetGold(), gold + 1000);
    Confirm();
    Tap(Close(*bingo));
    EXPECT_FALSE(bingo->IsOpen());

    // The mail box: a notice read, the gift claimed, the rest at once, then emptied.
    Tap(lobby->postRedDotObj->transform().parent()->gameObject());
    PostUI& box = *lobby->postUI;
    ASSERT_TRUE(box.IsOpen());
    const int jewels = player.GetJewel();
    Tap(engine::FindChild(Entry(box, "news_notice")->gameObject(), "BG"));
    Tap(engine::FindChild(Entry(box, "news_gift")->gameObject(), "BG"));
    Tap(box.getButton->gameObject(), 2.0);
    EXPECT_EQ(player.GetJewel(), jewels + 300);
    EXPECT_EQ(OwnedOnServer("sword3"), 1);
    Confirm();
    Tap(box.getAllButton->gameObject(), 2.0);
    EXPECT_EQ(player.GetJewel(), jewels + 300 + 100 + 100) << "the welcome news and the letter";
    EXPECT_EQ(OwnedOnServer("sword2"), 1);
    Confirm();
    for (const char* id : {"news_welcome", "news_notice", "news_gift"}) {
        SCOPED_TRACE(id);
        Tap(engine::FindChild(Entry(box, id)->gameObject(), "BG"));
        Tap(box.deleteButton->gameObject());
    }
    EXPECT_EQ(Entry(box, "news_gift"), nullptr);
    Tap(Close(box));
    EXPECT_FALSE(box.IsOpen());

    // Three days on, past three 05:00 reloads: the lobby loaded again shows the day's calendar above
    // the bonus, which the entry's start-bonus check opened with its gift ready.
    SetServerTime(ServerTime().AddDays(3).AddMinutes(1));
    engine::GameObject::Destroy(lobby->transform().root()->gameObject());
    app->RunFrames(1);
    lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(lobby->attendanceUI->IsOpen());
    Tap(Close(*lobby->attendanceUI));
    bonus = lobby->startBonusUI;
    ASSERT_TRUE(bonus->IsOpen());
    EXPECT_TRUE(bonus->rewardUI->timerEnd);
    Tap(bonus->rewardUI->getButton->gameObject(), 3.0);
    EXPECT_EQ(OwnedOnServer(gift), 1);
    EXPECT_TRUE(LoginManager::player->bonusDic.ContainsKey("startBonusEnd"));
    EXPECT_FALSE(LoginManager::player->bonusDic.ContainsKey("startBonus"));
}

}  // namespace
