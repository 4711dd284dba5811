// The mail box over the sample pack: rebuilding the list over 50 mails (goal: at most 0.2 ms) and
// claiming 20 mails at once with the profile's save (at most 1 ms of CPU time: the save file's
// replacement waits on the disk, which is the disk's time); a bingo draw with its save (at most
// 1 ms of CPU time). Google Benchmark reports CPU time beside wall time, and the claim the CPU
// time of its file replacements alone beside it (DiskBaseline).
#include "bench/DiskBaseline.h"
#include "bench/SampleAccount.h"
#include "engine/SceneManager.h"
#include "events/BingoEventUI.h"
#include "events/EventData.h"
#include "events/PostData.h"
#include "events/PostUI.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyUI.h"

#include <benchmark/benchmark.h>

namespace {

class MailLobby : public benchaccount::SampleAccount {
public:
    MailLobby() {
        engine::DateTime::SetDeviceClock(engine::DateTime::Of(2027, 1, 5, 12, 0, 0));
        LoginManager::player->lastLoginTime = engine::DateTime::Of(2027, 1, 5, 11, 0, 0);
        LoginManager::player->eventUid = -1;
        engine::SceneManager::Register("Lobby", [] { BuildLobbyScene(); });
        engine::SceneManager::LoadScene("Lobby");
        app->RunFrames(2);
        lobby = LobbyUI::instance;
    }
    ~MailLobby() { LoginManager::postList.clear(); }
    // Mails of the sample's kinds in their window: notices and reward mails of jewels and gold.
    void Post(int count) {
        LoginManager::postList.clear();
        for (int i = 0; i < count; ++i) {
            auto post = std::make_shared<PostData>();
            post->uid = "bench_" + std::to_string(i);
            post->title = "post_title_gift";
            post->body_string = i % 3 == 0 ? R"({"type": 1, "body": "post_body_notice", "endDate": "2027_2_1_4_59_59"})"
                                           : R"({"type": 2, "body": "post_body_gift", "endDate": "2027_2_1_4_59_59",
                                                "reward": "jewel/0/10/gold/0/100"})";
            post->SetData();
            LoginManager::postList.push_back(post);
        }
    }
    LobbyUI* lobby = nullptr;
};

void BM_MailListRebuildOverFiftyMails(benchmark::State& state) {
    MailLobby world;
    world.Post(50);
    PostUI* box = world.lobby->postUI;
    box->UIOn();
    for (auto _ : state) {
        box->RefreshList(true);
        benchmark::DoNotOptimize(box->listedCount);
    }
    if (box->listedCount != 50) state.SkipWithError("the list does not show the 50 mails");
}
BENCHMARK(BM_MailListRebuildOverFiftyMails)->Unit(benchmark::kMicrosecond);

void BM_ClaimAllOfTwentyMailsWithItsSave(benchmark::State& state) {
    MailLobby world;
    world.SaveEverywhere();
    benchaccount::DiskBaseline disk(world.SaveFileName());
    PostUI* box = world.lobby->postUI;
    for (auto _ : state) {
        state.PauseTiming();
        world.Post(20);
        LoginManager::player->readPostDic.Clear();
        box->UIOn();
        state.ResumeTiming();
        disk.ActStarts();
        box->GetAllButtonClick();
        disk.ActEnds();
        state.PauseTiming();
        disk.Replay();
        world.app->RunFrames(2);
        if (world.lobby->getItemPopup != nullptr) {
            world.lobby->getItemPopup->effectOn = false;
            world.lobby->getItemPopup->UIOff();
        }
        state.ResumeTiming();
    }
    if (PostUI::PostState("bench_19") != 1) state.SkipWithError("the last mail was not claimed");
    disk.Report(state);
}
BENCHMARK(BM_ClaimAllOfTwentyMailsWithItsSave)->Unit(benchmark::kMicrosecond);

void BM_BingoDrawWithItsSave(benchmark::State& state) {
    MailLobby world;
    auto event = std::make_shared<EventData>();
    event->eventUid = 101;
    event->eventName = 1;
    event->eventType = 4;
    event->eventStartDate = engine::DateTime::Of(2027, 1, 1);
    event->eventEndDate = engine::DateTime::Of(2027, 2, 1);
    BingoEventUI* board = world.lobby->bingoEventUI;
    board->eventData = event;
    board->Init();
    board->UIOn();
    for (auto _ : state) {
        state.PauseTiming();
        if (board->bingoRemainIndexList.empty()) {
            board->selectNumberList.clear();
            board->creatBoard = false;
            board->SetBoard();
        }
        board->ticket1 = 1;
        state.ResumeTiming();
        board->UseButtonClick1();
        state.PauseTiming();
        board->StopAllCoroutines();
        board->effectOn = false;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BingoDrawWithItsSave)->Unit(benchmark::kMicrosecond);

}  // namespace
