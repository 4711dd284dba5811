/*
 * Tests the loading progress bar on its own and the change of scene as a whole. The bar tests feed
 * a Progress object made-up load values frame by frame and look at the recorded steps. The scene
 * tests start an engine, register small scenes, call LoadScene and run time forward until the
 * target is open. The last test moves the device clock to see which background a stage picks.
 */
#include "online/LoadingSceneController.h"

#include "client/ObjectResolutionPosition.h"
#include "client/PanelResolutionSize.h"
#include "client/SpriteResolutionSize.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "run/StageData.h"

#include <gtest/gtest.h>

namespace {

using Progress = LoadingSceneController::Progress;

// Drives the bar at 60 frames a second with the engine's load progress held at 0.9 after a
// few frames, as a load with its activation held back reports.
std::vector<Progress> DriveBar(float base, float share, int loadFrames) {
    // Each step is stored as a copy of progress, so tests can look back at any frame. The loop
    // stops when Step reports done, or after 599 frames, just under ten seconds; a bar that never
    // fills then fails the checks on the last step instead of hanging.
    std::vector<Progress> steps;
    Progress progress;
    for (int frame = 1; frame < 600; ++frame) {
        // With loadFrames 10, frame 1 gives 0.09, frame 9 gives 0.81, and from frame 10 on the
        // value stays at 0.9.
        const float p = frame < loadFrames ? 0.9f * frame / loadFrames : 0.9f;
        const bool done = progress.Step(1.0f / 60, p, base, share);
        steps.push_back(progress);
        if (done) break;
    }
    return steps;
}

TEST(LoadingSceneProgress, FromTheStartSceneTheBarGoesOnFromNinetyPercent) {
    const auto steps = DriveBar(0.9f, 0.1f, 10);
    ASSERT_FALSE(steps.empty());
    EXPECT_GE(steps.front().bar, 0.9f);
    EXPECT_EQ(steps.front().label, "90%");
    EXPECT_NEAR(steps.back().bar, 1.0f, 1e-5);
    EXPECT_EQ(steps.back().label, "100%");
    EXPECT_GE(steps.back().percentage, 100.0f) << "the switch waits for a full bar";
    // Starts at 1 because each step is compared with the one before; the 1e-6 allows for float
    // rounding, not for a visible step back.
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i].bar, steps[i - 1].bar - 1e-6f);
}

TEST(LoadingSceneProgress, FromElsewhereTheBarStaysLowWhileTheEngineLoadsThenJumps) {
    const auto steps = DriveBar(0.0f, 1.0f, 30);
    bool jumped = false;
    for (const Progress& step : steps) {
        // With base 0 and share 1 the bar may be at most 0.09 or at least 0.9. Any step past 0.09
        // must therefore already be on the far side of the jump.
        if (step.bar > 0.09f + 1e-6f) {
            EXPECT_GE(step.bar, 0.9f) << "between 0.09 and the jump the bar shows nothing";
            jumped = true;
        }
    }
    EXPECT_TRUE(jumped);
    EXPECT_NEAR(steps.back().bar, 1.0f, 1e-5);
    // The label reads 90% from the first frame although the bar itself is still low; label and bar
    // are separate values here.
    EXPECT_EQ(steps.front().label, "90%");
    EXPECT_EQ(steps.back().label, "100%");
}

TEST(LoadingScene, OpensTheTargetThroughTheLoadingScene) {
    engine::Application app;
    std::vector<std::string> scenes;
    engine::SceneManager::Register("Loading", [] {
        engine::GameObject::Create("LoadingSceneController")->AddComponent<LoadingSceneController>();
    });
    engine::SceneManager::Register("Lobby", [] {});
    const int listener =
        engine::SceneManager::AddSceneLoadedListener([&](const std::string& scene) { scenes.push_back(scene); });
    LoadingSceneController::LoadScene("Lobby", "");
    // Read before any frame has run, so LoadScene itself must set both gauges. They are the same 0
    // and 1 that the bar test above passes as base and share.
    EXPECT_EQ(LoadingSceneController::baseGauge, 0.0f);
    EXPECT_EQ(LoadingSceneController::maxGauge, 1.0f);
    app.RunSeconds(5.0);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Loading", "Lobby"}));
    // The listener holds a reference to the local list, so it has to go before the test returns.
    engine::SceneManager::RemoveSceneLoadedListener(listener);
}

TEST(LoadingScene, EveryChangeOfSceneForgetsTheScreenRatioHelpersOfTheSceneLeft) {
    engine::Application app;
    engine::SceneManager::Register("Loading", [] {
        engine::GameObject::Create("LoadingSceneController")->AddComponent<LoadingSceneController>();
    });
    engine::SceneManager::Register("Lobby", [] {});
    engine::SceneManager::Register("Game", [] {});
    for (const char* scene : {"Lobby", "Game"}) {
        SCOPED_TRACE(scene);
        auto* object = engine::GameObject::Create("helpers");
        LoginManager::AddObjectResolutionPositions(object->AddComponent<ObjectResolutionPosition>());
        LoginManager::AddSpriteResolutionSizes(object->AddComponent<SpriteResolutionSize>());
        LoginManager::AddPanelResolutionSizes(object->AddComponent<PanelResolutionSize>());
        // Without these three checks the ones after LoadScene would also pass if the lists had
        // never been filled.
        ASSERT_FALSE(LoginManager::objectResolutionPositions.empty());
        ASSERT_FALSE(LoginManager::spriteResolutionSizes.empty());
        ASSERT_FALSE(LoginManager::panelResolutionSizes.empty());
        LoadingSceneController::LoadScene(scene, "Start");
        // No frame runs between LoadScene and these checks: the lists must be emptied by the call
        // itself, not when the next scene opens.
        EXPECT_TRUE(LoginManager::objectResolutionPositions.empty());
        EXPECT_TRUE(LoginManager::spriteResolutionSizes.empty());
        EXPECT_TRUE(LoginManager::panelResolutionSizes.empty());
        app.RunSeconds(3.0);
        EXPECT_EQ(engine::SceneManager::ActiveScene(), scene);
    }
}

TEST(LoadingScene, DungeonBackgroundsChangeEveryGameDay) {
    engine::Application app;
    auto* clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
    clock->local = true;
    StageData daily;
    daily.mapType = StageData::MapType::DAILY;
    daily.backgroundIndex = 9;
    StageData stage;
    stage.backgroundIndex = 9;
    engine::DateTime::SetDeviceClock(engine::DateTime::Of(2023, 5, 25, 4, 59, 0));  // day 1
    // The background set to 9 is ignored for a daily map. The three expected values fit the day
    // number modulo 5, plus 1: day 1 gives 2, day 2 gives 3, day 5 gives 1. The day turns at
    // 05:00, so one minute separates the first two.
    EXPECT_EQ(daily.GetSpecialBackgroundIndex(), 2);
    engine::DateTime::SetDeviceClock(engine::DateTime::Of(2023, 5, 25, 5, 0, 0));  // day 2
    EXPECT_EQ(daily.GetSpecialBackgroundIndex(), 3);
    engine::DateTime::SetDeviceClock(engine::DateTime::Of(2023, 5, 28, 5, 0, 0));  // day 5
    EXPECT_EQ(daily.GetSpecialBackgroundIndex(), 1);
    EXPECT_EQ(stage.GetSpecialBackgroundIndex(), 9);
}

}  // namespace
