// The keyboard demo over the sample pack: its swordman falls onto the ground, jumps on Space,
// lands and jumps again; two jumps in the air are the most.
#include "character/CameraController.h"
#include "character/Swordman.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/content/Templates.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Runs the demo scene in a real application over the sample resources. The resource root is shared
// by the whole process, so it is saved first and put back at the end.
class KeyboardDemo : public ::testing::Test {
protected:
    KeyboardDemo() : savedRoot(engine::Resources::Root()) {
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        app = std::make_unique<engine::Application>();
        RegisterKeyboardDemo(app->templates());
        scene = app->templates().Instantiate(Swordman::kDemoScene);
        // Stays null if the scene could not be made or holds no swordman, which is why each test
        // asserts the hero before using it.
        hero = scene ? scene->GetComponentInChildren<Swordman>() : nullptr;
    }
    ~KeyboardDemo() override {
        // The application goes while its own resource root is still set; the scene and hero
        // pointers are not to be used after this.
        app.reset();
        engine::Resources::SetRoot(savedRoot);
    }
    // The tap needs frames to be read and to take effect; after two of them the callers can check
    // the jump count at once.
    void Jump() {
        engine::Input::TapKey(engine::KeyCode::Space);
        app->RunFrames(2);
    }
    // Until it stands on the ground again, at most a few seconds.
    void UntilLanded() {
        // Stops after 180 frames, three seconds at 60 a second, even without a landing, so a
        // caller has to check isGrounded itself.
        for (int i = 0; i < 60 * 3 && (hero->OnceJumpRayCheck || !hero->isGrounded); ++i) app->RunFrames(1);
    }

    std::filesystem::path savedRoot;
    std::unique_ptr<engine::Application> app;
    engine::GameObject* scene = nullptr;
    Swordman* hero = nullptr;
};

TEST_F(KeyboardDemo, TheSwordmanJumpsLandsAndJumpsAgain) {
    ASSERT_NE(hero, nullptr);
    app->RunSeconds(1);
    ASSERT_TRUE(hero->isGrounded) << "standing on the ground it fell onto";
    // The standing height is measured after the fall and not assumed, and the later heights are
    // compared with it.
    const float ground = hero->transform().position().y;

    Jump();
    EXPECT_EQ(hero->currentJumpCount, 1);
    EXPECT_FALSE(hero->isGrounded);
    app->RunSeconds(0.2);
    EXPECT_GT(hero->transform().position().y, ground + 0.5f);
    UntilLanded();
    EXPECT_TRUE(hero->isGrounded);
    EXPECT_EQ(hero->currentJumpCount, 0) << "landing counts the jumps anew";
    EXPECT_NEAR(hero->transform().position().y, ground, 0.05f);

    Jump();
    // A count that was not reset on landing would read 2 here.
    EXPECT_EQ(hero->currentJumpCount, 1) << "jumps again after landing";
    app->RunSeconds(0.2);
    EXPECT_GT(hero->transform().position().y, ground + 0.5f);
}

TEST_F(KeyboardDemo, AThirdPressInTheAirDoesNothing) {
    ASSERT_NE(hero, nullptr);
    app->RunSeconds(1);
    Jump();
    app->RunSeconds(0.15);
    Jump();
    EXPECT_EQ(hero->currentJumpCount, 2);
    app->RunSeconds(0.1);
    // The speed just before the third press. Without an impulse gravity can only lower it over the
    // two frames of Jump, so a higher value afterwards would betray a third jump.
    const float vy = hero->m_rigidbody->velocity().y;
    Jump();
    EXPECT_EQ(hero->currentJumpCount, 2);
    EXPECT_LE(hero->m_rigidbody->velocity().y, vy) << "no third impulse";
}

TEST_F(KeyboardDemo, TheCameraFollowsItsTargetAndJumpsToItOnALongFrame) {
    ASSERT_NE(hero, nullptr);
    auto* camera = scene->GetComponentInChildren<CameraController>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Target, hero->gameObject());
    hero->transform().SetPosition({10, 0, 0});
    // A frame of half a second or more with Smoothvalue 2 lands straight on the goal.
    engine::Time::SetTargetFrameRate(2);
    app->RunFrames(1);
    // The rate is set back before the checks, so the slow frames do not outlast this step.
    engine::Time::SetTargetFrameRate(60);
    const engine::Vector3 at = camera->transform().position();
    // A frame at a rate of 2 lasts 0.5 s, and 0.5 * 2 = 1 covers the whole way. The goal is read
    // from the hero's present position, since it may have moved during the frame, with the camera
    // one unit above it.
    EXPECT_NEAR(at.x, hero->transform().position().x, 1e-3f);
    EXPECT_NEAR(at.y, hero->transform().position().y + 1, 1e-3f);
    EXPECT_FLOAT_EQ(at.z, -100);
}

}  // namespace
