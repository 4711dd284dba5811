// The driver's player on the sample pack's chapter stages, in the "Game" scene built from its
// template, on the virtual clock: through the in-run screen's buttons alone the run reaches its
// end, and the result screen leads out of the scene.
#include "app/AutoPlay.h"

#include "client/ClientComponentTypes.h"
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/content/Templates.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameResultUI.h"
#include "run/GameScene.h"
#include "run/MapData.h"
#include "run/MapManager.h"
#include "run/StageData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class DriverRun : public ::testing::Test {
protected:
    DriverRun() : previous(engine::Resources::Root()) {
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        Boot();
    }
    ~DriverRun() override {
        player.reset();
        LoginManager::player.reset();
        LoginManager::stageMode = 1;
        app.reset();
        engine::Resources::SetRoot(previous);
    }

    // A fresh engine with the sample pack's tables and maps and a new profile, on seed 7.
    void Boot() {
        player.reset();
        app.reset();
        app = std::make_unique<engine::Application>();
        RegisterClientComponentTypes(app->templates().componentTypes());
        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        store->LoadAllTables();
        library = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
        library->LoadMapTextResource();
        LoginManager::player = std::make_shared<Player>();
        engine::Random::Global().Seed(7);
        // Where the result screen's confirm leads.
        engine::SceneManager::Register("Loading", [] {});
        engine::SceneManager::Register("Lobby", [] {});
        chained.clear();
        ended.reset();
    }

    // Chapter stage n as the lobby starts it, with the driver's player at the buttons.
    void Play(int chapterStage) {
        const auto row = store->GetStageData(static_cast<int>(StageData::MapType::STAGE), chapterStage);
        ASSERT_NE(row, nullptr);
        engine::SettingsStore::Main().SetInt("selectStage", row->uid);
        LoginManager::stageMode = 1;
        ASSERT_TRUE(BuildGameScene());
        run = GameManager::instance;
        ASSERT_NE(run, nullptr);
        run->onMapChained = [this](const std::string& name, int) { chained.push_back(name); };
        run->onRunEnd = [this](const GameManager::RunResult& result) { ended = result; };
        // The equipment grant answers at once, as the back end would a moment later.
        run->grantItems = [](std::vector<ConfirmPurchaseData>, std::function<void()> done) { done(); };
        player = std::make_unique<AutoPlay>();
        player->Start();
    }

    // Frames until the run has ended and the scene was left, or the game time is up.
    void RunToTheEnd(double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end && engine::SceneManager::ActiveScene() != "Loading") app->RunFrames(1);
    }

    std::filesystem::path previous;
    std::unique_ptr<engine::Application> app;
    DBManager* store = nullptr;
    MapManager* library = nullptr;
    GameManager* run = nullptr;
    std::unique_ptr<AutoPlay> player;
    std::vector<std::string> chained;
    std::optional<GameManager::RunResult> ended;
};

TEST_F(DriverRun, AChapterStageIsPlayedToItsEndAndTheResultLeadsOut) {
    Play(1);
    RunToTheEnd(120);
    ASSERT_TRUE(ended.has_value()) << chained.size() << " maps chained, the run did not end";
    EXPECT_TRUE(ended->win);
    // The whole chain, up to the stage's end map.
    ASSERT_FALSE(chained.empty());
    EXPECT_EQ(chained.front(), "100");
    EXPECT_EQ(chained.back(), "101");
    EXPECT_GT(player->jumpTaps, 0);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "Loading");
}

TEST_F(DriverRun, TheSameSeedPlaysTheSameRun) {
    struct Trace {
        std::vector<std::string> maps;
        int jumps = 0;
        float distance = 0;
    };
    std::vector<Trace> traces;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        if (pass > 0) Boot();
        Play(3);
        RunToTheEnd(60);
        ASSERT_TRUE(ended.has_value());
        traces.push_back({chained, player->jumpTaps, ended->mapProgress});
    }
    EXPECT_EQ(traces[0].maps, traces[1].maps);
    EXPECT_EQ(traces[0].jumps, traces[1].jumps);
    EXPECT_FLOAT_EQ(traces[0].distance, traces[1].distance);
}

}  // namespace
