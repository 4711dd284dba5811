// Tutorial pages and the chapter reward box over the sample pack: a talk page opened and closed
// (goal: at most 0.05 ms) and a chapter reward claimed with its local save (at most 1 ms).
#include "bench/SampleAccount.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "lobby/ChapterRewardUI.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyUI.h"
#include "lobby/TutorialObj.h"
#include "lobby/tutorials/TutorialTemplates.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TalkPageOpenAndClose(benchmark::State& state) {
    benchaccount::SampleAccount world;
    RegisterTutorials(world.app->templates());
    TutorialObj* tutorial = TutorialObj::Place(world.app->templates(), "Tutorial/Stage1", nullptr);
    if (tutorial == nullptr) {
        state.SkipWithError("no first-stage tutorial template");
        return;
    }
    tutorial->Init();
    // Page 1 is a talk page that links nowhere.
    for (auto _ : state) {
        tutorial->TutorialOn(1, 0);
        tutorial->TutorialOff(1, -1);
    }
}
BENCHMARK(BM_TalkPageOpenAndClose)->Unit(benchmark::kMicrosecond);

void BM_ChapterRewardClaim(benchmark::State& state) {
    benchaccount::SampleAccount world;
    engine::DateTime::SetDeviceClock(engine::DateTime::Of(2027, 1, 5, 12, 0, 0));
    Player& player = *LoginManager::player;
    player.InitChapterRewardData();
    player.unlockList.assign(Player::kUnlockCount, true);
    // Every reward of the earlier stages is reached.
    player.nowStage = 10;
    engine::SceneManager::Register("Lobby", [] { BuildLobbyScene(); });
    engine::SceneManager::LoadScene("Lobby");
    world.app->RunFrames(2);
    LobbyUI* lobby = LobbyUI::instance;
    if (lobby == nullptr || lobby->chapterRewardUI == nullptr) {
        state.SkipWithError("no lobby chapter reward box");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& [uid, reward] : player.chapterRewardDic) reward.clear = 0;
        state.ResumeTiming();
        lobby->chapterRewardUI->GetReward(1, 1);
        state.PauseTiming();
        if (lobby->getItemPopup != nullptr) lobby->getItemPopup->UIOff();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChapterRewardClaim)->Unit(benchmark::kMicrosecond);

}  // namespace
