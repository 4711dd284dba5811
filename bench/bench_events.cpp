// The event screens over the sample pack: the event switch with its fixed buttons (goal: at most
// 0.2 ms), rebuilding 60 achievement rows (at most 0.2 ms) and an achievement claim with its local
// save (at most 1 ms). The claim writes a file: its CPU time, which Google Benchmark reports beside
// the wall time, is the game's share; a file replacement waiting on the disk is the disk's.
#include "bench/SampleAccount.h"
#include "data/DBManager.h"
#include "engine/SceneManager.h"
#include "events/AchievementData.h"
#include "events/AchievementUI.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using engine::DateTime;

// A running coin event of the cycle, joined at the lobby's entry.
class EventLobby : public benchaccount::SampleAccount {
public:
    EventLobby() {
        engine::DateTime::SetDeviceClock(DateTime::Of(2027, 1, 5, 12, 0, 0));
        Player& player = *LoginManager::player;
        player.stamina = player.maxStamina = 30;
        player.nowStage = 1;
        player.eventUid = -1;
        player.beforeEventUid = -1;
        player.InitAchievement();
        player.unlockList.assign(Player::kUnlockCount, true);
        LoginManager::cycleEventScheduleArray = {"7", "1", "1", "1", "1", "2027_1_4_5_0_0", "2027_1_18_4_59_59"};
        engine::SceneManager::Register("Lobby", [] { BuildLobbyScene(); });
    }
    ~EventLobby() {
        LoginManager::cycleEventScheduleArray.clear();
        LoginManager::eventCycleList.clear();
        LoginManager::nowEventCycle = nullptr;
    }
    LobbyUI* Enter() {
        engine::SceneManager::LoadScene("Lobby");
        app->RunFrames(2);
        return LobbyUI::instance;
    }
};

void BM_CheckEventWithButtons(benchmark::State& state) {
    EventLobby world;
    LobbyUI* lobby = world.Enter();
    if (lobby == nullptr || LoginManager::player->eventUid != 7) return state.SkipWithError("the event was not joined");
    for (auto _ : state) {
        benchmark::DoNotOptimize(lobby->CheckEvent(false, false));
        lobby->eventSwitches.clear();
    }
}
BENCHMARK(BM_CheckEventWithButtons)->Unit(benchmark::kMicrosecond);

// The sample's three lists grown to twenty rows each, every counter at half its target.
void GrowAchievementLists() {
    DBManager& store = *DBManager::instance;
    int uid = 50000;
    for (const char* category : {"DAILY", "WEEKLY", "ACHIEVEMENT"}) {
        const auto list = store.GetAchievementCategoryList(category);
        if (list == nullptr || list->empty()) continue;
        // Every row listed: no chain holds one back.
        for (const auto& row : *list) row->linked = 0;
        const std::size_t sample = list->size();
        for (std::size_t i = sample; i < 20; ++i) {
            auto row = std::make_shared<AchievementData>(*(*list)[i % sample]);
            row->uid = ++uid;
            row->linked = 0;
            list->push_back(row);
            store.achievementDic->Set(row->uid, row);
        }
    }
    Player& player = *LoginManager::player;
    for (int c = 1; c <= Player::kClearConditionCount; ++c) {
        player.dailyDic.Set(c, 25);
        player.weeklyDic.Set(c, 5);
        player.achievementDic.Set(c, 500);
    }
}

void BM_RebuildSixtyAchievementRows(benchmark::State& state) {
    EventLobby world;
    LobbyUI* lobby = world.Enter();
    AchievementUI* panel = lobby != nullptr ? lobby->achievementUI : nullptr;
    if (panel == nullptr) return state.SkipWithError("no achievement panel");
    GrowAchievementLists();
    LoginManager::achievementRefresh = true;
    panel->UIOn();
    const std::size_t rows = panel->dailyObjDic.Count() + panel->weeklyObjDic.Count() + panel->achievementObjDic.Count();
    if (rows != 60) return state.SkipWithError("the panel does not hold 60 rows");
    for (auto _ : state) {
        LoginManager::achievementRefresh = true;
        panel->RefreshList();
    }
}
BENCHMARK(BM_RebuildSixtyAchievementRows)->Unit(benchmark::kMicrosecond);

void BM_AchievementClaimWithLocalSave(benchmark::State& state) {
    EventLobby world;
    LobbyUI* lobby = world.Enter();
    AchievementUI* panel = lobby != nullptr ? lobby->achievementUI : nullptr;
    if (panel == nullptr) return state.SkipWithError("no achievement panel");
    Player& player = *LoginManager::player;
    const int level = static_cast<int>(AchievementData::ClearCondition::PLAYERLEVEL);
    player.achievementDic.Set(level, 10);
    LoginManager::achievementRefresh = true;
    panel->UIOn();
    const int category = static_cast<int>(AchievementData::Category::ACHIEVEMENT);
    for (auto _ : state) {
        panel->Clear(12, category);
        state.PauseTiming();
        if (panel->lastClaim.uid != 12) {
            state.ResumeTiming();
            return state.SkipWithError("the claim was refused");
        }
        panel->lastClaim = {};
        player.achievementStateDic.Set(12, 0);
        // The fly-ins the claim started, and the delayed server save, run out between claims.
        world.app->RunFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AchievementClaimWithLocalSave)->Unit(benchmark::kMicrosecond);

}  // namespace
