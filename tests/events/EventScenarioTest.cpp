// A new account's events on the embedded back end, through the lobby's buttons on a set server
// clock: the seven-day event with its fly-in, then a coin event joined, its missions claimed and
// coins exchanged, its end with the panel open, and the exchange closing three days later.
#include "tests/events/EventFixture.h"

#include "engine/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "events/EventAchievementData.h"
#include "events/EventAchievementObj.h"
#include "events/EventAchievementRewardObj.h"
#include "events/EventAchievementUI.h"
#include "events/EventAchievementWeekObj.h"
#include "events/EventAchievementWeekUI.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::DateTime;
using Mission = EventAchievementData::ClearCondition;

class EventScenario : public lobbytest::OnlineLobby {
protected:
    EventScenario() {
        player().eventUid = 0;
        player().InitAchievement();
        // A coin event that runs on when the seven-day event of 5 January ends on the 15th.
        eventtest::SetCycle(eventtest::Row(2, 1, DateTime::Of(2027, 1, 14, 5), DateTime::Of(2027, 1, 28, 4, 59, 59)));
        // What a scene load keeps, as the start scene leaves it.
        for (engine::GameObject* kept : {store->gameObject(), clock->gameObject(), account->gameObject(),
                                         ServerScriptManager::instance->gameObject(), library->gameObject()}) {
            engine::GameObject::DontDestroyOnLoad(kept);
        }
        engine::SceneManager::Register("Lobby", [] { BuildLobbyScene(); });
    }
    ~EventScenario() override { eventtest::ClearCycle(); }
    Player& player() { return *LoginManager::player; }
    LobbyUI* Reenter() {
        engine::SceneManager::LoadScene("Lobby");
        app->RunFrames(2);
        return LobbyUI::instance;
    }
    static void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        auto* button = object->GetComponent<engine::UIButton>();
        ASSERT_NE(button, nullptr);
        button->onClick.Execute();
    }
    static bool Ran(const LobbyUI& lobby, const char* check) {
        return std::find(lobby.checkChain.begin(), lobby.checkChain.end(), check) != lobby.checkChain.end();
    }
};

TEST_F(EventScenario, ANewAccountsSevenDayEventThenACoinEventFromJoinToTheExchangesEnd) {
    // Tuesday 5 January, 12:00: the first entry flies the seven-day button in, then the chain goes on.
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    ASSERT_FALSE(lobby->eventSwitches.empty());
    EXPECT_TRUE(lobby->eventSwitches.front().flyIn);
    EXPECT_FALSE(Ran(*lobby, "attendance"));
    app->RunFrames(120);
    EXPECT_TRUE(Ran(*lobby, "attendance")) << "the chain resumed after the fly-in";
    EXPECT_EQ(player().eventUid, 1);

    player().AddEventAchievement(static_cast<int>(Mission::LOGIN), 1);
    Tap(lobby->eventAchievementWeekButtonObj);
    EventAchievementWeekUI* week = lobby->eventAchievementWeekUI;
    ASSERT_NE(week, nullptr);
    ASSERT_TRUE(week->IsOpen());
    const int jewels = player().GetJewel();
    EventAchievementWeekObj* login = *week->eventAchievementWeekObjDic.Find(1);
    login->getButton->onClick.Execute();
    EXPECT_EQ(player().GetJewel(), jewels + 5);
    EXPECT_EQ(player().eventCoin, 10);
    week->UIOff();

    // Friday 15 January, 12:00: the seven-day event is over and the running coin event is joined.
    SetServerTime(DateTime::Of(2027, 1, 15, 12));
    lobby = Reenter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(player().eventUid, 2);
    EXPECT_FALSE(lobby->eventAchievementWeekButtonObj->activeSelf());
    ASSERT_TRUE(lobby->eventAchievementButtonObj->activeSelf());
    EXPECT_EQ(lobby->eventSwitches.back().fixedButtons, 1);

    player().AddEventAchievement(static_cast<int>(Mission::KILLENEMY), 10);
    player().AddEventAchievement(static_cast<int>(Mission::KILLBOSS), 15);
    Tap(lobby->eventAchievementButtonObj);
    EventAchievementUI* coin = lobby->eventAchievementUI;
    ASSERT_NE(coin, nullptr);
    ASSERT_TRUE(coin->IsOpen());
    ASSERT_TRUE(coin->eventOn);
    (*coin->eventAchievementObjDic.Find(2))->getButton->onClick.Execute();
    (*coin->eventAchievementObjDic.Find(3))->getButton->onClick.Execute();
    EXPECT_EQ(player().eventCoin, 11 + 12);
    const int gold = player().GetGold();
    (*coin->eventAchievementRewardObjDic.Find(1))->getButton->onClick.Execute();
    app->RunFrames(2);
    EXPECT_EQ(player().GetGold(), gold + 5000);
    EXPECT_EQ(player().eventCoin, 13);
    EXPECT_EQ(player().eventRemainRewardDic.At(1), 4);

    // Thursday 28 January, the event's last second passes with the panel open.
    SetServerTime(DateTime::Of(2027, 1, 28, 5));
    app->RunFrames(5);
    EXPECT_EQ(coin->eventEnds, 1);
    EXPECT_FALSE(coin->eventOn);
    EXPECT_TRUE(coin->eventRewardOn);
    EXPECT_EQ(player().beforeEventUid, 2);
    EXPECT_EQ(player().beforeEventCoin, 13);
    EXPECT_TRUE(coin->achievementEnd->activeSelf());
    (*coin->eventAchievementRewardObjDic.Find(1))->getButton->onClick.Execute();
    EXPECT_EQ(player().beforeEventCoin, 3) << "the exchange goes on with the ended event's coins";
    app->RunFrames(30);
    EXPECT_EQ(coin->eventEnds, 1);

    // Sunday 31 January at the same hour: three days on, the exchange closes.
    SetServerTime(DateTime::Of(2027, 1, 31, 5));
    app->RunFrames(5);
    EXPECT_FALSE(coin->eventRewardOn);
    EXPECT_EQ(player().beforeEventUid, -1);
    EXPECT_FALSE(lobby->eventAchievementButtonObj->activeSelf());
}

}  // namespace
