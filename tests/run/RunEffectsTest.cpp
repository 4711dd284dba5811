// The run's feedback services: camera shakes, bullet time, delayed actions and warning marks.
#include "ChainFixture.h"

#include "client/CameraShake.h"
#include "engine/Time.h"
#include "engine/content/Templates.h"
#include "run/DamageObj.h"

namespace {

class RunEffects : public runtest::ChainFixture {
protected:
    // Vibration, time scale and fixed step are static. They are reset here since the bullet time
    // test slows the clock and the shake test toggles vibration.
    ~RunEffects() override {
        LoginManager::vibrateOn = true;
        engine::Time::SetTimeScale(1);
        engine::Time::SetFixedDeltaTime(0.02f);
    }
    // A run that has no camera shake yet counts as not shaking.
    bool Shaking() const { return run->cameraShake != nullptr && run->cameraShake->isShaking; }
};

// The arguments are seconds and strength. The second shake starts 0.5 s into the first; 0.7 s
// later the first would have ended at 1.0 s, yet the second is still running. Another 0.5 s puts
// the second at 1.2 s, past its own end.
TEST_F(RunEffects, ShakesNeedVibrationAndANewOneReplacesTheRunningOne) {
    LoginManager::vibrateOn = false;
    run->CameraShakeStart(1, 0.3f);
    run->ShowDamage({0, 0, 0}, 50, static_cast<int>(DamageObj::DamageType::CRITICAL));
    app.RunFrames(2);
    EXPECT_FALSE(Shaking()) << "vibration off: no shake, critical hits included";

    LoginManager::vibrateOn = true;
    run->CameraShakeStart(1, 0.3f);
    app.RunSeconds(0.5);
    ASSERT_TRUE(Shaking());
    EXPECT_FLOAT_EQ(run->cameraShake->shakeStrength.x, 0.3f);
    run->CameraShakeStart(1, 0.5f);
    EXPECT_FLOAT_EQ(run->cameraShake->shakeStrength.y, 0.5f) << "the new one's strength at once";
    app.RunSeconds(0.7);
    EXPECT_TRUE(Shaking()) << "the first one's end does not end the second";
    app.RunSeconds(0.5);
    EXPECT_FALSE(Shaking());

    run->ShowDamage({0, 0, 0}, 50, static_cast<int>(DamageObj::DamageType::CRITICAL));
    app.RunFrames(2);
    EXPECT_TRUE(Shaking()) << "a critical number shakes";
    EXPECT_FLOAT_EQ(run->cameraShake->shakeStrength.z, 0.2f);
}

TEST_F(RunEffects, BulletTimeStartsAndEndsOnce) {
    run->FinishBulletTime();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "not on: nothing to end";
    run->CheckBulletTime();
    EXPECT_TRUE(run->bulletTimeOn);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05f);
    run->FinishBulletTime();
    EXPECT_FALSE(run->bulletTimeOn);
}

// The first action is queued twice but must run once, so the order is {1, 2} and not {1, 2, 1}.
// The second play finds the queue empty and adds nothing.
TEST_F(RunEffects, DelayedActionsRunOnceInOrderAndTheQueueEmpties) {
    std::vector<int> ran;
    const engine::Action first([&] { ran.push_back(1); });
    const engine::Action second([&] { ran.push_back(2); });
    run->AddDelayedAction(first);
    run->AddDelayedAction(second);
    run->AddDelayedAction(first);
    run->PlayDelayedAction();
    run->PlayDelayedAction();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(RunEffects, WarningMarksComeFromTheirPoolAndGoBackOnce) {
    int made = 0;
    // The factory counts its calls through a reference to a local, so it may be used only while
    // this test body runs. The count shows whether a mark was built or reused.
    app.templates().Register(run->appearWarningPrefab, [&made](engine::GameObject* parent) {
        ++made;
        return engine::GameObject::Create("AppearWarning", parent);
    });
    engine::GameObject* mark = run->AppearWarningOn({3, 2, 0});
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->transform().position(), (engine::Vector3{3, 2, 0}));
    run->AppearWarningOff(mark);
    run->AppearWarningOff(mark);
    EXPECT_EQ(run->appearWarningList.size(), 1u) << "a mark already pooled is not added twice";
    EXPECT_FALSE(mark->activeSelf());
    // The pooled mark comes back as the same object, switched on again and moved to the new place,
    // so the factory count below stays at 1.
    EXPECT_EQ(run->AppearWarningOn({5, 0, 0}), mark);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(mark->transform().position(), (engine::Vector3{5, 0, 0}));
    EXPECT_EQ(made, 1);
}

}  // namespace
