/*
 * Checks the life of a particle effect as timing and state: how long it plays, how long it stays
 * alive afterwards, and when it reports that it has stopped. The fixture creates effects with
 * given times and counts their stop notices; tests start them, step the application and compare
 * states. Playing and being alive are separate: an effect that no longer emits stays alive until
 * its lifetime has passed. Further tests cover child effects, switching objects off, the time
 * scale and timing loaded from content.
 */
#include "AnimFixture.h"

#include "engine/Time.h"
#include "engine/anim/ParticleSystem.h"

using engine::Action;
using engine::GameObject;
using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public animtest::AnimTest {
protected:
    // Leaves the effect unstarted. Effects made here share the one stop counter, so a test that
    // makes several cannot tell from it which one reported.
    ParticleSystem* Make(float duration, bool loop, float lifetime, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create("Effect", parent);
        ParticleSystem* p = o->AddComponent<ParticleSystem>();
        p->duration = duration;
        p->loop = loop;
        p->lifetime = lifetime;
        p->onStopped.push_back(Action([this] { ++stopped; }));
        return p;
    }
    // Steps until the effect is no longer alive; answers the seconds it took, or -1.
    double SecondsAlive(ParticleSystem* p, double limit = 10) {
        // Measured in unscaled time, from the moment of the call and not from Play.
        const double start = engine::Time::ToSeconds(engine::Time::UnscaledTicks());
        if (!app.RunUntil([&] { return !p->IsAlive(); }, limit)) return -1;
        return engine::Time::ToSeconds(engine::Time::UnscaledTicks()) - start;
    }
    int stopped = 0;
};

// Total life is duration plus lifetime, as in 0.3 + 0.4 = 0.7 s. Either part may be 0, and an
// effect without duration still counts as playing right after Play.
TEST_F(ParticleSystemTest, EffectLivesItsDurationAndLifetimeThenReportsOnce) {
    struct Case {
        const char* name;
        float duration;
        float lifetime;
        double seconds;
    };
    const Case cases[] = {
        {"emission only", 0.5f, 0, 0.5},
        {"emission and lifetime", 0.3f, 0.4f, 0.7},
        {"no duration", 0, 0.2f, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and would otherwise carry over from the case before.
        stopped = 0;
        ParticleSystem* p = Make(c.duration, false, c.lifetime);
        p->Play();
        EXPECT_TRUE(p->IsAlive());
        EXPECT_TRUE(p->isPlaying());
        EXPECT_NEAR(SecondsAlive(p), c.seconds, 0.02);
        EXPECT_TRUE(p->isStopped());
        EXPECT_EQ(stopped, 1);
        app.RunSeconds(1);
        EXPECT_EQ(stopped, 1);
        GameObject::DestroyImmediate(p->gameObject());
    }
}

TEST_F(ParticleSystemTest, LoopingEffectLivesUntilStoppedAndThenItsLifetime) {
    ParticleSystem* p = Make(0.5f, true, 0.25f);
    p->Play();
    app.RunSeconds(3);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(stopped, 0);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->IsAlive());  // its last particles still fly
    // The lifetime counts from the Stop call, however long the loop ran before. The stop notice
    // comes at the end of that time, not with the call.
    EXPECT_NEAR(SecondsAlive(p), 0.25, 0.02);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleSystemTest, StopAndClearEndsAtOnceAndReportsWithTheNextStep) {
    ParticleSystem* p = Make(1, false, 1);
    p->Play();
    app.RunFrames(2);
    // Clearing skips the 1 s lifetime, so the effect is dead right after the call. The notice is
    // not sent from inside Stop; it follows with the next step, so code that calls Stop must not
    // count on its handlers having run.
    p->Stop(true, ParticleSystem::StopBehavior::STOP_EMITTING_AND_CLEAR);
    EXPECT_FALSE(p->IsAlive());
    EXPECT_EQ(stopped, 0);
    app.RunFrames(1);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleSystemTest, PlayingAgainGoesOnAndAStoppedOneStartsOver) {
    ParticleSystem* p = Make(1, false, 0);
    p->Play();
    app.RunSeconds(0.5);
    // Play on a running effect neither rewinds nor restarts it, so the time stays at 0.5 s. Only
    // after a Stop does Play begin again from 0.
    p->Play();
    EXPECT_NEAR(p->time(), 0.5, 0.02);
    p->Stop();
    p->Play();
    EXPECT_FLOAT_EQ(p->time(), 0);
}

TEST_F(ParticleSystemTest, PlayAtAPositionMovesTheEffectThere) {
    GameObject* root = GameObject::Create("StageRoot");
    root->transform().SetLocalPosition({5, 0, 0});
    ParticleSystem* p = Make(1, false, 0, root);
    // The position is in world space. Under a parent at x = 5, a world x of 2 becomes a local x of
    // 2 - 5 = -3.
    p->Play(engine::Vector3{2, 3, 0});
    EXPECT_EQ(p->transform().position(), (engine::Vector3{2, 3, 0}));
    EXPECT_EQ(p->transform().localPosition(), (engine::Vector3{-3, 3, 0}));
    EXPECT_TRUE(p->isPlaying());
}

TEST_F(ParticleSystemTest, ChildEffectsPlayStopAndLiveWithTheirParent) {
    ParticleSystem* parent = Make(0.2f, false, 0);
    ParticleSystem* child = Make(1.0f, false, 0, parent->gameObject());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // At 0.5 s the parent's 0.2 s are over while the child's 1.0 s are not. By default IsAlive
    // includes the children; passing false asks about the effect alone.
    app.RunSeconds(0.5);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(parent->IsAlive());  // the child still plays
    EXPECT_FALSE(parent->IsAlive(false));
    // Stop reaches the child even though the parent has already stopped by itself. With a lifetime
    // of 0 nothing remains after the next step.
    parent->Stop();
    app.RunFrames(1);
    EXPECT_FALSE(parent->IsAlive());

    // Passing false starts the parent only, so the child stays stopped.
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
}

// Switching off ends the effect at once and drops its stop notice for good, so code waiting for
// onStopped would not hear of it. Switching on again starts the effect only when playOnAwake is
// set.
TEST_F(ParticleSystemTest, SwitchingTheObjectOffEndsTheEffectWithoutANotice) {
    ParticleSystem* p = Make(1, false, 0);
    p->Play();
    app.RunSeconds(0.2);
    p->gameObject()->SetActive(false);
    EXPECT_FALSE(p->IsAlive());
    p->gameObject()->SetActive(true);
    app.RunSeconds(2);
    EXPECT_EQ(stopped, 0);
    EXPECT_FALSE(p->IsAlive());

    p->playOnAwake = true;
    p->gameObject()->SetActive(false);
    p->gameObject()->SetActive(true);
    EXPECT_TRUE(p->isPlaying());
}

TEST_F(ParticleSystemTest, TimeScaleHoldsAScaledEffectButNotAnUnscaledOne) {
    ParticleSystem* scaled = Make(0.5f, false, 0);
    ParticleSystem* unscaled = Make(0.5f, false, 0);
    unscaled->useUnscaledTime = true;
    scaled->Play();
    unscaled->Play();
    // With the time scale at 0 the scaled effect makes no progress, while the unscaled one passes
    // its 0.5 s within the second that is run. The scale is put back to 1 at the end because it is
    // set globally.
    engine::Time::SetTimeScale(0);
    app.RunSeconds(1);
    EXPECT_TRUE(scaled->IsAlive());
    EXPECT_FALSE(unscaled->IsAlive());
    engine::Time::SetTimeScale(1);
}

TEST_F(ParticleSystemTest, TimingComesFromTheAnimationContent) {
    Load(R"({"particles": {"test/spark": {"duration": 0.25, "loop": true, "lifetime": 0.5}}})");
    // The values given here differ from those of "test/spark" in all three fields, so the checks
    // prove that LoadSettings replaced them.
    ParticleSystem* p = Make(1, false, 0);
    ASSERT_TRUE(p->LoadSettings("test/spark"));
    EXPECT_FLOAT_EQ(p->duration, 0.25f);
    EXPECT_TRUE(p->loop);
    EXPECT_FLOAT_EQ(p->lifetime, 0.5f);
    // An unknown name returns false with a warning and keeps the settings already in place, so the
    // duration is still 0.25.
    EXPECT_FALSE(p->LoadSettings("test/none"));
    EXPECT_EQ(CountLog(engine::LogType::WARNING, "no particle timing named 'test/none'"), 1);
    EXPECT_FLOAT_EQ(p->duration, 0.25f);
}

}  // namespace
