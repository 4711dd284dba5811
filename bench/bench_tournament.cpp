// The tournament: merging a 50-entry group by score and listing it in the screen's recycling list
// (goal: at most 0.2 ms), and the back end's weekly pass over 1,000 joined accounts in a database
// file: ranking every group, writing the placements, moving the tiers, new score versions and the
// new groups (goal: at most 50 ms of CPU time; the file's syncs are the disk's time).
#include "backend/EmbeddedBackend.h"
#include "backend/TournamentSeasonRunner.h"
#include "bench/SampleAccount.h"
#include "engine/SceneManager.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyUI.h"
#include "modes/TournamentUI.h"
#include "online/LoginManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

void BM_MergeAndListFiftyEntryGroup(benchmark::State& state) {
    benchaccount::SampleAccount account;
    engine::DateTime::SetDeviceClock(engine::DateTime::Of(2027, 1, 5, 12, 0, 0));
    engine::SceneManager::Register("Lobby", [] { BuildLobbyScene(); });
    engine::SceneManager::LoadScene("Lobby");
    account.app->RunFrames(2);
    TournamentUI& screen = *LobbyUI::instance->tournamentUI;
    std::vector<TournamentRankInfo> loaded;
    for (int i = 0; i < 50; ++i) {
        // Players and bots arrive board by board, each board in its own order.
        loaded.push_back({"id" + std::to_string(i), "Name" + std::to_string(i), (i * 37) % 1000, i >= 30,
                          "profileIcon1", "profileIconFrame1"});
    }
    for (auto _ : state) {
        screen.rankInfoList.clear();
        for (const TournamentRankInfo& info : loaded) screen.AddRankInfoListSortScore(info);
        screen.SetList();
        benchmark::DoNotOptimize(screen.rows.data());
    }
}
BENCHMARK(BM_MergeAndListFiftyEntryGroup)->Unit(benchmark::kMicrosecond);

void BM_RunnerWeeklyPassOverThousandAccounts(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    std::string pattern = (std::filesystem::temp_directory_path() / "runslash-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    {
        backend::EmbeddedBackend backend((folder / "backend.db").string());
        backend.LoadSeedResource();
        auto runner = std::make_shared<backend::TournamentSeasonRunner>();
        backend.SetTournamentRunner(runner);
        for (int i = 0; i < 1000; ++i) {
            // Appended rather than "p" + text: GCC 12's optimiser warns falsely on that form.
            std::string device = "p";
            device += std::to_string(i);
            const auto login = backend.Login(backend::IdentityKind::CUSTOM, {backend.Settings().titleId, device, true, {}});
            backend.UpdatePlayerStatistics(login.Value().sessionTicket, {{{"JoinTournament", 1}, {"Bronze1", (i * 7919) % 5000}}});
        }
        runner->CatchUp(backend);
        int week = 0;
        for (auto _ : state) {
            // Five week ends a season; then a fresh season state for the next five.
            if (week++ % 5 == 0) {
                state.PauseTiming();
                backend.LoadSeedResource();
                state.ResumeTiming();
            }
            runner->ChangeTier(backend);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RunnerWeeklyPassOverThousandAccounts)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
