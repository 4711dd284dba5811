// A whole boot on the embedded back end: the "Start" scene loads the tables, the login choice's
// guest button signs a new account in, and the clock, the display name and the title data pass
// the post-login gate. The game-time waits run on the virtual clock; the goal is 100 ms of wall
// time for the boot.
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/MainThreadQueue.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "online/LoginManager.h"
#include "online/StartSceneManager.h"
#include "online/TimeServer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void BM_BootToThePostLoginGate(benchmark::State& state) {
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    std::string pattern = (std::filesystem::temp_directory_path() / "runslash-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    engine::Files::SetDataFolder(folder);
    for (auto _ : state) {
        engine::SettingsStore::Main().DeleteAll();
        engine::Application app;
        backend::EmbeddedBackend backend(":memory:");
        if (!backend.LoadSeedResource().Ok()) state.SkipWithError("the seed did not load");
        backend::EmbeddedClient client(backend);
        LoginManager::client = &client;
        bool passed = false;
        LoginManager::onServerDataLoaded = [&passed] { passed = true; };
        engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>()->SetClient(&client);
        auto* start = engine::GameObject::Create("StartSceneManager")->AddComponent<StartSceneManager>();
        start->onShowLoginChoice = [] {
            engine::MainThreadQueue::Main().Post([] { LoginManager::Login_AndroidDeviceID(); });
        };
        if (!app.RunUntil([&passed] { return passed; }, 120.0)) state.SkipWithError("the boot did not pass the gate");
        LoginManager::onServerDataLoaded = nullptr;
        LoginManager::client = nullptr;
        LoginManager::multiStringService.reset();
    }
    engine::Files::SetDataFolder({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BootToThePostLoginGate)->Unit(benchmark::kMillisecond);

}  // namespace
