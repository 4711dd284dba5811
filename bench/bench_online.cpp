// A whole boot on the embedded back end: the "Start" scene, as the game builds it, loads the tables, the login choice's
// guest button signs a new account in, and the clock, the display name and the title data pass
// the post-login gate; the whole boot goes on through the starting swords, the profile and the
// terms to the scene choice. The game-time waits run on the virtual clock; the goal is 100 ms of
// wall time for the whole boot. The data folder is made under the temporary folder: with TMPDIR on
// a memory file system the number leaves out the disk flushes of the settings and save writes.
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/MainThreadQueue.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "online/AgreementUI.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/LoginUI.h"
#include "online/ServerScriptManager.h"
#include "online/StartScene.h"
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
        bool passed = false;
        LoginManager::onServerDataLoaded = [&passed] { passed = true; };
        StartSceneManager* start = BuildStartScene(client);
        if (start == nullptr) {
            state.SkipWithError("the start scene did not build");
            break;
        }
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

// The scripted input: a tap on a button's place on the screen, some frames from now.
void TapLater(engine::UIButton* button, int frames) {
    const engine::Handle<engine::UIButton> target(button);
    engine::MainThreadQueue::Main().PostAfterFrames(frames, [target] {
        if (engine::UIButton* pressed = target.Get()) {
            const engine::Vector3 at = pressed->gameObject()->transform().position();
            engine::Input::TapPointer(engine::Application::Current()->ui().WorldToScreen(at));
        }
    });
}

void BM_BootToTheSceneChoice(benchmark::State& state) {
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    std::string pattern = (std::filesystem::temp_directory_path() / "runslash-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    engine::Files::SetDataFolder(folder);
    for (auto _ : state) {
        engine::SettingsStore::Main().DeleteAll();
        LoadingSceneController::nextScene.clear();
        engine::Application app;
        backend::EmbeddedBackend backend(":memory:");
        if (!backend.LoadSeedResource().Ok()) state.SkipWithError("the seed did not load");
        backend::EmbeddedClient client(backend);
        StartSceneManager* start = BuildStartScene(client);
        if (start == nullptr) {
            state.SkipWithError("the start scene did not build");
            break;
        }
        start->onShowLoginChoice = [start] { TapLater(start->loginUI->guestLoginButton, 1); };
        LoginManager::onShowAgreement = [start] {
            TapLater(start->agreementUI->agreeAllButton, 1);
            TapLater(start->agreementUI->agreeButton, 3);
        };
        const auto chosen = [] { return !LoadingSceneController::nextScene.empty(); };
        if (!app.RunUntil(chosen, 120.0)) state.SkipWithError("the boot did not reach the scene choice");
        LoginManager::onShowAgreement = nullptr;
        LoginManager::client = nullptr;
        LoginManager::multiStringService.reset();
        LoginManager::SignInStepDone();
    }
    engine::Files::SetDataFolder({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BootToTheSceneChoice)->Unit(benchmark::kMillisecond);

}  // namespace
