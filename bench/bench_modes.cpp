// The modes' costs. Goals: the stage picker's scroll step over 100 stages (the cell under the centre
// and the rescale of the cells near it, the routine alone, no engine frame) within 10 µs; a patrol
// collect with its save within 1 ms; a 100-entry ranking answer turned into rows and listed within
// 0.2 ms. The collect writes the save file: its figure is the CPU time, reported beside wall time.
#include "backend/Types.h"
#include "bench/DiskBaseline.h"
#include "bench/SampleLobby.h"
#include "engine/GameObject.h"
#include "lobby/GetItemPopup.h"
#include "modes/InfiniteModeRankUI.h"
#include "modes/InfiniteModeUI.h"
#include "modes/PatrolUI.h"
#include "modes/StageScrollRow.h"
#include "online/TimeServer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using benchlobby::SampleLobby;

void BM_PickerScrollStepOver100Stages(benchmark::State& state) {
    std::vector<float> cellX;
    for (int i = 0; i < 100; ++i) cellX.push_back(StageScrollRow::kSpacing * static_cast<float>(i));
    std::vector<float> scales(cellX.size(), 1);
    float position = 0;
    for (auto _ : state) {
        // A drag moving the row across the whole list and back.
        position -= 37;
        if (position < -StageScrollRow::kSpacing * 99) position = 0;
        const int centred = StageScrollRow::Index(position, static_cast<int>(cellX.size()));
        StageScrollRow::Rescale(position, centred, cellX, scales);
        benchmark::DoNotOptimize(scales.data());
    }
}
BENCHMARK(BM_PickerScrollStepOver100Stages);

// Ninety-five minutes of patrol collected: the gold, experience, scrolls and their draws, the
// items-received popup and the checked save of the profile.
void BM_PatrolCollectWithItsSave(benchmark::State& state) {
    SampleLobby world;
    LobbyUI* lobby = world.Enter();
    world.SaveEverywhere();
    benchaccount::DiskBaseline disk(world.SaveFileName());
    PatrolUI* patrol = lobby->patrolUI;
    patrol->Init();
    Player& player = *LoginManager::player;
    for (auto _ : state) {
        state.PauseTiming();
        // The same account each time: no level gained on the way.
        player.exp = 0;
        player.patrolStartTime = TimeServer::instance->GetServerTime() - engine::TimeSpan::FromMinutes(95);
        patrol->InitTime(player.patrolStartTime);
        state.ResumeTiming();
        disk.ActStarts();
        benchmark::DoNotOptimize(patrol->GetButtonClick());
        disk.ActEnds();
        state.PauseTiming();
        disk.Replay();
        lobby->getItemPopup->effectOn = false;
        lobby->getItemPopup->UIOff();
        world.app->RunFrames(2);  // the back end's answers
        state.ResumeTiming();
    }
    disk.Report(state);
}
BENCHMARK(BM_PatrolCollectWithItsSave)->Unit(benchmark::kMicrosecond);

// The leaderboard's top 100 become ranked rows with their avatar sprites and fill the recycling list.
void BM_HundredEntryRankingListed(benchmark::State& state) {
    SampleLobby world;
    LobbyUI* lobby = world.Enter();
    lobby->infiniteModeUI->UIOn();
    lobby->infiniteModeUI->RankButtonClick();
    world.app->RunFrames(2);
    InfiniteModeRankUI& ranking = *lobby->infiniteModeUI->infiniteModeRankUI;
    backend::LeaderboardResult answer;
    for (int i = 0; i < 100; ++i) {
        backend::LeaderboardEntry entry;
        entry.playerId = "player" + std::to_string(i);
        entry.displayName = "Runner " + std::to_string(i);
        entry.position = i;
        entry.statValue = 20000 - 100 * (i / 2);  // pairs share a rank
        entry.profile.emplace();
        entry.profile->avatarUrl = i % 3 == 0 ? "profileIcon2/profileIconFrame1" : "";
        answer.leaderboard.push_back(std::move(entry));
    }
    for (auto _ : state) {
        ranking.rankList.clear();  // as a load begins
        ranking.FinishLoadRank(answer);
        benchmark::DoNotOptimize(ranking.rankList.data());
    }
}
BENCHMARK(BM_HundredEntryRankingListed)->Unit(benchmark::kMicrosecond);

}  // namespace
