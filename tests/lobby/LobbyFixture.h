#pragma once
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "backend/Operation.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/ui/UISystem.h"
#include "events/EventData.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyUI.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "tests/run/SampleStageFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lobbytest {

// The sample schedule's bingo board (uid 101: its missions and reward set) from start to end.
inline std::shared_ptr<EventData> SampleBoard(engine::DateTime start, engine::DateTime end) {
    auto board = std::make_shared<EventData>();
    board->eventUid = 101;
    board->eventName = 1;
    board->eventType = 4;
    board->eventIndex = 3;
    board->eventReward = 1;
    board->eventStartDate = start;
    board->eventEndDate = end;
    return board;
}

// A board the profile joined before, with its marks and tickets save strings.
inline void JoinedBefore(Player& player, const EventData& board, const std::string& marks, const std::string& tickets) {
    player.joinEventUid = {board.eventUid};
    player.joinEventName = {board.eventName};
    player.joinEventType = {board.eventType};
    player.joinEventIndex = {board.eventIndex};
    player.joinEventData1 = {marks};
    player.joinEventData2 = {tickets};
    player.joinEventData3 = {""};
    player.joinEventStartDate = {board.eventStartDate};
    player.joinEventEndDate = {board.eventEndDate};
}

// The "Lobby" scene built by the game's builder over the sample pack, with a signed-in profile
// (no back end: saves go to the local file of a fresh data folder) on a server clock the test sets.
class SampleLobby : public runtest::SampleStage {
protected:
    SampleLobby() {
        std::string pattern = (std::filesystem::temp_directory_path() / "runslash-lobby-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        engine::Files::SetDataFolder(folder);
        engine::SettingsStore::Main().Reload();
        clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
        clock->local = true;
        SetServerTime(engine::DateTime::Of(2027, 1, 5, 12, 0, 0));
        account = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
        LoginManager::SetPlayerId("P1");
        Player& player = *LoginManager::player;
        player.stamina = player.maxStamina = 30;
        player.nowStage = 1;
        player.lastLoginTime = engine::DateTime::Of(2027, 1, 5, 11, 0, 0);
        // Past its seven-day event, whose fly-in would hold the entry's checks back.
        player.eventUid = -1;
        // A recovery period that has just begun, so an entry grants nothing unless a test says so.
        player.staminaRecoverStartTime = ServerTime();
        LoadingSceneController::nextScene.clear();
        LoginManager::tutorialOn = false;
        // The owned items are the account manager's for the process: a new account owns none.
        LoginManager::equipDic.Clear();
        // A new player's avatar pair: the defaults, which the lobby gives.
        LoginManager::playerIcon.clear();
        LoginManager::playerIconFrame.clear();
    }
    ~SampleLobby() override {
        LoginManager::SetPlayerId("");
        LoginManager::equipDic.Clear();
        LoginManager::tutorialOn = false;
        LoginManager::playerIcon.clear();
        LoginManager::playerIconFrame.clear();
        LoginManager::restart = false;
        ForgetTitleData();
        LoadingSceneController::nextScene.clear();
        engine::SettingsStore::Main().DeleteAll();
        engine::Files::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }

    // The title data's schedules outlive a sign-in on purpose (they are the title's, not the
    // account's), and the lobby's entry reads them again: a test that loaded them must not hand its
    // events, passes and tournaments to the next test of the program.
    static void ForgetTitleData() {
        for (auto* fields : {&LoginManager::seasonPasssScheduleArray, &LoginManager::cycleEventScheduleArray,
                             &LoginManager::eventScheduleArray, &LoginManager::sBoxScheduleArray,
                             &LoginManager::nowTournamentSeasonArray, &LoginManager::tournamentScheduleArray}) {
            fields->clear();
        }
        LoginManager::eventCycleList.clear();
        LoginManager::nowEventCycle.reset();
        LoginManager::eventDic.Clear();
        LoginManager::endEventDic.Clear();
        LoginManager::nowSeasonPass.reset();
        LoginManager::nowTournamentSeason.reset();
        LoginManager::nowTournament.reset();
        LoginManager::sBoxScheduleData.reset();
        LoginManager::resetSeason = 0;
    }

    // The device clock, which the local server clock follows.
    static void SetServerTime(engine::DateTime now) { engine::DateTime::SetDeviceClock(now); }
    engine::DateTime ServerTime() const { return clock->GetServerTime(); }

    // The lobby as a scene load builds it, its entry run.
    LobbyUI* Enter() {
        EXPECT_TRUE(BuildLobbyScene());
        app->RunFrames(2);
        return LobbyUI::instance;
    }

    // The player's finger at an object's place on the screen: whatever the pointer finds there takes it.
    void TapAt(const engine::GameObject* object) {
        engine::Input::TapPointer(app->ui().WorldToScreen(object->transform().position()));
        app->RunFrames(2);
    }

    std::filesystem::path folder;
    TimeServer* clock = nullptr;
    LoginManager* account = nullptr;
};

// The sample lobby signed in on the embedded back end, with the server gateway.
class OnlineLobby : public SampleLobby {
protected:
    OnlineLobby() : backend(":memory:"), client(backend) {
        std::ifstream seed(std::string(RUNSLASH_SOURCE_DIR) + "/Resources/Backend/seed.json");
        std::stringstream text;
        text << seed.rdbuf();
        EXPECT_TRUE(backend.LoadSeed(text.str()).Ok());
        client.LoginWithCustomID({backend.Settings().titleId, "device-1", true, {}}, [](const auto&) {}, {});
        app->RunFrames(2);
        LoginManager::client = &client;
        LoginManager::SetPlayerId(client.PlayerId());
        engine::GameObject::Create("ServerScriptManager")->AddComponent<ServerScriptManager>();
    }
    ~OnlineLobby() override {
        LoginManager::recordedGrantRunning = false;
        LoginManager::waitingGrants.clear();
        LoginManager::client = nullptr;
    }
    int OwnedOnServer(const std::string& itemId) {
        int owned = 0;
        client.GetUserInventory(
            [&](const backend::InventoryResult& r) {
                for (const auto& item : r.inventory) owned += item.itemId == itemId;
            },
            {});
        app->RunFrames(2);
        return owned;
    }
    void SetStatistic(const std::string& name, int value) {
        client.UpdatePlayerStatistics({{{name, value}}}, [](const backend::Empty&) {}, {});
        app->RunFrames(2);
    }
    int Statistic(const std::string& name) {
        int value = -1;
        client.GetPlayerStatistics(
            {name},
            [&](const std::vector<backend::StatisticValue>& values) {
                for (const auto& v : values) value = v.statisticName == name ? v.value : value;
            },
            {});
        app->RunFrames(2);
        return value;
    }
    static backend::ErrorReport Down() {
        return backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down");
    }

    backend::EmbeddedBackend backend;
    backend::EmbeddedClient client;
};

}  // namespace lobbytest
