/*
 * Drives camera shakes by hand through animate and looks at the offset, the shared list of running
 * shakes and the camera's place during and after a render. A shake draws an offset in animate;
 * while a listed camera renders it stands at its own place plus the offsets of the running shakes,
 * and afterwards it is back home. The running shakes share one static list and one callback flag,
 * so the tests also check that the last shake to go, stopped or destroyed, clears both.
 */
#include "ClientFixture.h"

#include "client/CameraShake.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

#include <cmath>
#include <vector>

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

namespace {

// Sets up two cameras, one tagged MainCamera and one not, so every test can tell a camera that the
// shake lists from one it must leave alone.
class CameraShakeTest : public clienttest::ClientTest {
protected:
    void SetUp() override {
        // A fixed seed makes the random offsets the same on each run, so checks such as "not equal
        // to home" cannot fail by chance now and then.
        engine::Random::Global().Seed(7);
        GameObject* o = GameObject::Create("Main Camera");
        o->tag = "MainCamera";
        o->transform().SetLocalPosition(kHome);
        camera = o->AddComponent<Camera>();
        GameObject* ui = GameObject::Create("UI Camera");
        ui->transform().SetLocalPosition(kUiHome);
        uiCamera = ui->AddComponent<Camera>();
        uiCamera->depth = 1;
    }
    CameraShake* MakeShake() { return GameObject::Create("Shake")->AddComponent<CameraShake>(); }
    // Where each camera stood while it rendered. Call before any shake starts: this after-render
    // hook then runs ahead of the shakes' restoring ones.
    void WatchRenders() {
        app.render().AddPostRender(
            [this](Camera& c) { (&c == camera ? seenMain : seenUi).push_back(c.transform().localPosition()); });
    }
    static constexpr Vector3 kHome{1.25f, -0.75f, -10};
    static constexpr Vector3 kUiHome{0, 0, -5};
    Camera* camera = nullptr;
    Camera* uiCamera = nullptr;
    std::vector<Vector3> seenMain, seenUi;
};

TEST_F(CameraShakeTest, DefaultsShakeWithinStrengthIntoOneOctantAndStopAtTheEnd) {
    CameraShake* shake = MakeShake();
    ASSERT_EQ(shake->camerasPreRenderPosition.count(camera), 1u);
    EXPECT_EQ(shake->camerasPreRenderPosition.count(uiCamera), 0u);
    for (int i = 0; i < 20; ++i) {
        // Staying at time 0 draws twenty offsets without bringing the shake nearer its end.
        shake->animate(0);
        const Vector3 v = shake->shakeVector;
        EXPECT_LE(std::fabs(v.x), 0.05f);
        EXPECT_LE(std::fabs(v.y), 0.05f);
        EXPECT_LE(std::fabs(v.z), 0.05f);
        // One sign for all three axes.
        EXPECT_GE(v.x * v.y, 0);
        // With the line above, no two neighbouring axes may differ in sign: each product is
        // positive, or zero when an axis is zero.
        EXPECT_GE(v.y * v.z, 0);
    }
    EXPECT_TRUE(shake->isShaking);
    EXPECT_EQ(CameraShake::s_CameraShakes, std::vector<CameraShake*>{shake});
    EXPECT_TRUE(CameraShake::s_CallbackRegistered);
    shake->animate(0.5f);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_EQ(shake->shakeVector, (Vector3{0, 0, 0}));
    EXPECT_TRUE(CameraShake::s_CameraShakes.empty());
    EXPECT_FALSE(CameraShake::s_CallbackRegistered);
}

TEST_F(CameraShakeTest, NothingStartsDuringTheDelayAndStopWhileIdleChangesNothing) {
    CameraShake* shake = MakeShake();
    // With a delay of 0.2, time 0.1 is too early to start and 0.3 is past it. The StopShake in
    // between must neither register a callback nor prevent the later start.
    shake->delay = 0.2f;
    shake->animate(0.1f);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_TRUE(CameraShake::s_CameraShakes.empty());
    shake->StopShake();
    EXPECT_FALSE(shake->isShaking);
    EXPECT_FALSE(CameraShake::s_CallbackRegistered);
    shake->animate(0.3f);
    EXPECT_TRUE(shake->isShaking);
}

TEST_F(CameraShakeTest, OnlyListedCamerasMoveAndOnlyWhileTheyRender) {
    CameraShake* shake = MakeShake();
    shake->shakeStrength = {0.5f, 0.5f, 0};
    WatchRenders();
    shake->animate(0.1f);
    app.RunFrames(1);
    ASSERT_EQ(seenMain.size(), 1u);
    // The offset drawn by animate before the frame is the one the render uses, so the sum can be
    // compared exactly.
    EXPECT_EQ(seenMain[0], kHome + shake->shakeVector);
    EXPECT_NE(seenMain[0], kHome);
    EXPECT_EQ(camera->transform().localPosition(), kHome);
    ASSERT_EQ(seenUi.size(), 1u);
    EXPECT_EQ(seenUi[0], kUiHome);
}

TEST_F(CameraShakeTest, TwoStackedShakesAddUpAndRestoreTheCameraExactly) {
    WatchRenders();
    // Both shakeSpace values are held to the same sum; the fixture sets no rotation on the camera.
    for (int space : {0, 1}) {
        SCOPED_TRACE(space);
        seenMain.clear();
        CameraShake* a = MakeShake();
        CameraShake* b = MakeShake();
        a->shakeSpace = b->shakeSpace = space;
        b->shakeStrength = {0.3f, 0.2f, 0.1f};
        for (int frame = 0; frame < 10; ++frame) {
            // Runs from 0 to 9/60 = 0.15 s, so neither shake reaches its end inside the loop.
            const float t = frame / 60.0f;
            a->animate(t);
            b->animate(t);
            app.RunFrames(1);
            ASSERT_EQ(seenMain.size(), static_cast<size_t>(frame + 1));
            const Vector3 expected = kHome + a->shakeVector + b->shakeVector;
            // The order in which two offsets are added can change the last bits, hence the
            // tolerance. The way back has none: a tiny error left after each frame would pile up
            // as drift.
            EXPECT_NEAR(seenMain.back().x, expected.x, 1e-6f);
            EXPECT_NEAR(seenMain.back().y, expected.y, 1e-6f);
            EXPECT_EQ(camera->transform().localPosition(), kHome);  // exactly, not nearly
        }
        a->StopShake();
        EXPECT_TRUE(CameraShake::s_CallbackRegistered);  // b still runs
        app.RunFrames(1);
        EXPECT_EQ(camera->transform().localPosition(), kHome);
        b->StopShake();
        EXPECT_FALSE(CameraShake::s_CallbackRegistered);
        // Both go before the next round, so its new shakes are not joined by these.
        GameObject::DestroyImmediate(a->gameObject());
        GameObject::DestroyImmediate(b->gameObject());
    }
}

TEST_F(CameraShakeTest, SpacedShakeKeepsItsOffsetUntilTheGatheredTimeReachesTheSpacing) {
    CameraShake* shake = MakeShake();
    shake->shakesDelay = 0.04f;  // frames of 1/60 s: a new offset on the third and fifth calls
    // One frame here and one after each call mean three frames have run by the third call,
    // matching its time of 3/60 s.
    app.RunFrames(1);
    std::vector<Vector3> offsets;
    for (int call = 1; call <= 5; ++call) {
        shake->animate(call / 60.0f);
        offsets.push_back(shake->shakeVector);
        if (call == 3) {
            // Three frames gather 0.05 s, which passes 0.04, so a new offset is drawn and 0.01 is
            // carried over. Two more frames make about 0.043, which is why the fifth call draws
            // again and not the sixth.
            EXPECT_NEAR(shake->delaysTimer, 0.05f - 0.04f, 1e-5f);
        }
        app.RunFrames(1);
    }
    EXPECT_EQ(offsets[0], (Vector3{0, 0, 0}));
    EXPECT_EQ(offsets[1], offsets[0]);
    EXPECT_NE(offsets[2], offsets[1]);
    EXPECT_EQ(offsets[3], offsets[2]);
    EXPECT_NE(offsets[4], offsets[3]);
}

TEST_F(CameraShakeTest, ADestroyedShakeLeavesNoHookBehind) {
    CameraShake* shake = MakeShake();
    shake->animate(0);
    GameObject::DestroyImmediate(shake->gameObject());
    EXPECT_TRUE(CameraShake::s_CameraShakes.empty());
    EXPECT_FALSE(CameraShake::s_CallbackRegistered);
    // Rendering once more shows that nothing of the destroyed shake still reaches the camera.
    app.RunFrames(1);
    EXPECT_EQ(camera->transform().localPosition(), kHome);
}

}  // namespace
