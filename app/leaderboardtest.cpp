// leaderboardtest: the developers' harness for the tournament boards on the embedded back end of
// a data folder. It makes numbered "Tester" accounts, reads and sorts the tier score boards, moves
// the players and resets the score statistics, printing what it does one line at a time. The
// administrative calls sign in with --tester-id, which has no default; the back end of the folder
// takes that account as its tester.
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "backend/TournamentSeasonRunner.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "online/TesterClient.h"
#include "tools/leaderboardtest/LeaderBoardTest.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

// Only a seed that fails to load makes main itself return 1; once an action has been chosen the
// exit code is 0, and what came of it is read from the printed lines.
int main(int argc, char** argv) {
    CLI::App app{"leaderboardtest: the tournament boards' developer harness"};
    std::string dataDir;
    std::string testerId;
    std::string action = "sort";
    int maxIndex = 0;
    app.add_option("--data-dir", dataDir, "the data folder whose back end is used")->required();
    app.add_option("--tester-id", testerId, "custom id of the tester account for the administrative calls");
    app.add_option("--action", action, "accounts, segments, split, sort (sorting, moving and reset)")
        ->check(CLI::IsMember({"accounts", "segments", "split", "sort"}));
    app.add_option("--max-index", maxIndex, "the last test account's number for --action accounts");
    // On a bad option or a call for help this macro returns from main, so neither the data folder
    // nor the database has been touched yet.
    CLI11_PARSE(app, argc, argv);

    engine::Application application;
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    // The folder has to exist before the back end is given a database path inside it.
    std::filesystem::create_directories(dataDir);
    backend::EmbeddedBackend backend((std::filesystem::path(dataDir) / "backend.db").string());
    if (!backend.LoadSeedResource().Ok()) {
        std::cerr << "leaderboardtest: the back end's seed did not load\n";
        return 1;
    }
    // The back end's clock is fed from the engine's unscaled time, so a change of the game's time
    // scale does not bend it.
    backend.Clock().SetSource([] { return engine::Time::ToSeconds(engine::Time::UnscaledTicks()); });
    backend.SetTournamentRunner(std::make_shared<backend::TournamentSeasonRunner>());
    backend::EmbeddedClient playerClient(backend);
    backend::EmbeddedClient adminClient(backend);
    TesterClient players(playerClient, backend.Settings().titleId);
    TesterClient admin(adminClient, backend.Settings().titleId);

    auto* harness = engine::GameObject::Create("LeaderBoardTest")->AddComponent<LeaderBoardTest>();
    // The harness keeps bare pointers to `players` and, later, `admin`, both locals of main, so
    // they must stay alive for as long as frames run.
    harness->players = &players;
    harness->maxIndex = maxIndex;
    harness->log = [](const std::string& line) { std::cout << line << "\n" << std::flush; };
    // Without a tester id there is no sign-in to wait for, and `harness->admin` is not set here.
    bool ready = testerId.empty();
    if (!testerId.empty()) {
        admin.LoginWithCustomID(
            testerId,
            [&](const std::string& id) {
                // The player id is known only once the login has answered, so the back end learns
                // its tester here, before the harness is handed the admin client.
                backend.SetTesterPlayerIds({id});
                harness->admin = &admin;
                harness->testerId = testerId;
                ready = true;
            },
            [&](const backend::ErrorReport& error) {
                std::cerr << "leaderboardtest: the tester did not sign in: " << error.GenerateErrorReport() << "\n";
                // A refused sign-in also ends the wait, and the chosen action then runs without an
                // admin client.
                ready = true;
            });
    }
    application.RunUntil([&] { return ready; }, 60);
    if (action == "accounts") {
        harness->Login();
        // The wait ends when `index` has gone past the last account: with --max-index 5 at 6, and
        // with the default 0 at 2, since the bound is at least 1.
        application.RunUntil([&] { return harness->index > std::max(harness->maxIndex, 1); }, 36000);
    } else if (action == "segments") {
        harness->GetLeaderBoardData();
        application.RunFrames(10);
    } else if (action == "split") {
        harness->LeaderboardTestButton2();
        application.RunFrames(10);
    } else {
        // The option's check lets only "sort" reach this branch. Sorting is waited for before the
        // move starts, each with its own time limit.
        harness->GetAllLeaderboardData();
        application.RunUntil([&] { return harness->sortingDone; }, 600);
        harness->StartMoving();
        application.RunUntil([&] { return harness->movingDone; }, 3600);
        application.RunFrames(10);
    }
    backend.SaveClock();
    return 0;
}
