/*
 * Checks how the application passes pause, focus and quit notices to components, and that pausing
 * or quitting saves changed settings. The fixture points the process-wide settings store at a
 * folder of its own and reloads it there, then does the reverse at the end.
 */
#include "EngineFixture.h"

#include "engine/Files.h"
#include "engine/SettingsStore.h"

#include <filesystem>

using engine::GameObject;
using enginetest::EngineTest;

namespace {

class Listener : public engine::Component {
public:
    std::vector<std::string> notices;
    void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { notices.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { notices.push_back("quit"); }
};

class AppNotices : public EngineTest {
protected:
    AppNotices() {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("runslash-notices-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        engine::Files::SetDataFolder(folder);
        // The main store outlives single tests, so it must drop the values it read from the
        // previous folder.
        engine::SettingsStore::Main().Reload();
    }
    ~AppNotices() override {
        engine::Files::SetDataFolder({});
        engine::SettingsStore::Main().Reload();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(AppNotices, ReachActiveComponentsOnlyAndQuitStopsTheLoop) {
    auto* on = GameObject::Create("on")->AddComponent<Listener>();
    auto* off = GameObject::Create("off")->AddComponent<Listener>();
    off->gameObject()->SetActive(false);
    app.SendPause(true);
    app.SendFocus(false);
    app.SendFocus(true);
    app.SendPause(false);
    app.Quit();
    // Quit has already been requested, so none of the five frames may run and the frame count
    // stays 0.
    app.RunFrames(5);
    EXPECT_EQ(on->notices, (std::vector<std::string>{"pause", "blur", "focus", "resume", "quit"}));
    EXPECT_TRUE(off->notices.empty());
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(engine::Time::frameCount(), 0);
}

TEST_F(AppNotices, PauseAndQuitKeepChangedSettings) {
    engine::SettingsStore::Main().SetInt("bgmOn", 0);
    app.SendPause(true);
    // Reload drops unsaved values, so 0 can only come from the file; a lost save would answer the
    // default 1.
    engine::SettingsStore::Main().Reload();
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("bgmOn", 1), 0);

    engine::SettingsStore::Main().SetString("language", "ko");
    app.Quit();
    engine::SettingsStore::Main().Reload();
    EXPECT_EQ(engine::SettingsStore::Main().GetString("language"), "ko");
}

}  // namespace
