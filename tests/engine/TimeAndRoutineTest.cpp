/*
 * Checks the frame clock, the routines that components run on it, and the queue that brings
 * actions to the main thread. Host's routines add a line to steps at each stage, so a test starts
 * one, runs frames and compares steps to see how far it got. The clock moves by a set amount per
 * frame and not by real time, which is why the tests can expect exact frame numbers.
 */
#include "EngineFixture.h"

#include "engine/MainThreadQueue.h"
#include "engine/Routine.h"
#include "engine/Time.h"

#include <stdexcept>
#include <thread>

using engine::GameObject;
using engine::Routine;
using engine::Time;
using enginetest::EngineTest;

namespace {

class Host : public engine::Component {
public:
    std::vector<std::string> steps;
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }

    // Leaves 1 + waits entries if it runs to its end, so a shorter list shows where it was cut
    // off. With 0 it ends without waiting at all.
    Routine Marks(int waits) {
        steps.push_back("begin");
        for (int i = 0; i < waits; ++i) {
            co_await engine::NextFrame();
            steps.push_back("frame " + std::to_string(Time::frameCount()));
        }
    }
    Routine Scaled(float s) {
        co_await engine::WaitForSeconds(s);
        steps.push_back("scaled");
    }
    Routine Unscaled(float s) {
        co_await engine::WaitForSecondsRealtime(s);
        steps.push_back("unscaled");
    }
    Routine Child() {
        steps.push_back("child begins");
        co_await engine::WaitFrames(2);
        steps.push_back("child ends");
    }
    Routine Parent() {
        co_await Child();
        steps.push_back("parent resumes at " + std::to_string(Time::frameCount()));
    }
    Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("routine fault");
    }
    // Takes a pointer because the handle exists only once StartCoroutine has returned. The
    // caller's variable must outlive the routine.
    Routine StopsItself(engine::RoutineHandle* self) {
        // Without this wait the routine would read *self inside StartCoroutine, before the caller
        // has assigned the handle.
        co_await engine::NextFrame();
        StopCoroutine(*self);
        steps.push_back("after stop");  // runs to the next wait, then never resumes
        co_await engine::NextFrame();
        steps.push_back("never");
    }
};

class Routines : public EngineTest {
protected:
    // A member initializer runs after the base fixture is constructed, so app already exists when
    // this object is created.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(Routines, StartingRunsAtOnceUpToTheFirstWait) {
    host->StartCoroutine(host->Marks(2));
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin"}));
    // The routine ends in the second frame, and the third adds nothing.
    app.RunFrames(3);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin", "frame 1", "frame 2"}));
}

TEST_F(Routines, DeactivatingTheObjectEndsItsRoutinesButDisablingTheComponentDoesNot) {
    host->StartCoroutine(host->Marks(10));
    host->SetEnabled(false);
    app.RunFrames(2);
    EXPECT_EQ(host->steps.size(), 3u);
    // The count was 3 from "begin" and two frames with the component disabled. It stays 3 after
    // this, so switching the object on again does not revive the routine.
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    app.RunFrames(3);
    EXPECT_EQ(host->steps.size(), 3u);
}

TEST_F(Routines, RoutineOnAnInactiveObjectDoesNotStart) {
    host->gameObject()->SetActive(false);
    // Calling Marks runs none of its body by itself: the start is refused and not even "begin" is
    // noted.
    const auto h = host->StartCoroutine(host->Marks(1));
    EXPECT_TRUE(h.IsNone());
    EXPECT_TRUE(host->steps.empty());
    EXPECT_EQ(CountLogs(engine::LogType::ERROR), 1);
}

TEST_F(Routines, ScaledWaitHoldsAtTimeScaleZeroWhileUnscaledPasses) {
    Time::SetTimeScale(0);
    host->StartCoroutine(host->Scaled(1));
    host->StartCoroutine(host->Unscaled(1));
    app.RunSeconds(2);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"unscaled"}));
    EXPECT_EQ(host->fixedSteps, 0);
    Time::SetTimeScale(1);
    // The scaled wait made no progress during the 2 s at scale zero and needs its full second now.
    // The extra 0.05 s is slack, three frames at 60 a second.
    app.RunSeconds(1.05);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(Routines, WaitResumesOnTheFirstFrameAtOrPastItsEnd) {
    struct Case {
        const char* name;
        float seconds;
        int64_t frame;
    };
    // 60 frames a second: frame n ends at n/60 s.
    const Case cases[] = {{"zero waits one frame", 0, 1}, {"negative waits one frame", -1, 1},
                          {"half a second", 0.5f, 30}, {"just over one frame", 0.017f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host* h = GameObject::Create(c.name)->AddComponent<Host>();
        // The cases share one application, so the frames of earlier ones are subtracted.
        const int64_t start = Time::frameCount();
        h->StartCoroutine(h->Scaled(c.seconds));
        while (h->steps.empty()) app.Frame();
        EXPECT_EQ(Time::frameCount() - start, c.frame);
    }
}

TEST_F(Routines, ChildRoutineRunsInsideItsParent) {
    host->StartCoroutine(host->Parent());
    // The child runs up to its first wait within the start of its parent. Its wait of two frames
    // ends in frame 2, and the parent goes on in that same frame.
    EXPECT_EQ(host->steps, (std::vector<std::string>{"child begins"}));
    app.RunFrames(3);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"child begins", "child ends", "parent resumes at 2"}));
}

TEST_F(Routines, StoppedRoutineNeverResumes) {
    const auto h = host->StartCoroutine(host->Marks(5));
    app.Frame();
    host->StopCoroutine(h);
    app.RunFrames(5);
    EXPECT_EQ(host->steps.size(), 2u);
    host->StopCoroutine(h);  // a second stop is harmless

    engine::RoutineHandle self;
    self = host->StartCoroutine(host->StopsItself(&self));
    app.RunFrames(4);
    EXPECT_EQ(std::count(host->steps.begin(), host->steps.end(), "after stop"), 1);
    EXPECT_EQ(std::count(host->steps.begin(), host->steps.end(), "never"), 0);
}

TEST_F(Routines, AHandleNamesARunningRoutineUntilItEndsOrIsStopped) {
    struct Case {
        const char* name;
        int frames;  // run after the start
        bool stop;
        bool running;
    };
    // Marks(2) makes its last entry and ends in frame 2, so after one frame it still waits and
    // after three it is over.
    const Case cases[] = {{"started, at its first wait", 0, false, true},
                          {"between its waits", 1, false, true},
                          {"past its last wait", 3, false, false},
                          {"stopped", 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::RoutineHandle h = host->StartCoroutine(host->Marks(2));
        app.RunFrames(c.frames);
        if (c.stop) host->StopCoroutine(h);
        EXPECT_EQ(engine::RoutineRunning(h), c.running);
        host->StopAllCoroutines();
    }
    EXPECT_FALSE(engine::RoutineRunning({})) << "no routine";
    // Its slot taken again by later routines, a finished routine's handle still names nothing.
    const engine::RoutineHandle done = host->StartCoroutine(host->Marks(0));
    EXPECT_FALSE(engine::RoutineRunning(done)) << "ended without a wait";
    app.Frame();
    for (int i = 0; i < 8; ++i) host->StartCoroutine(host->Marks(2));
    EXPECT_FALSE(engine::RoutineRunning(done));
}

TEST_F(Routines, ExceptionEndsTheRoutineAndIsLogged) {
    host->StartCoroutine(host->Throws());
    host->StartCoroutine(host->Marks(3));
    app.RunFrames(4);
    EXPECT_EQ(CountLogs(engine::LogType::EXCEPTION), 1);
    // "begin" and three frames: the fault in the other routine took nothing from this one.
    EXPECT_EQ(host->steps.size(), 4u);
}

TEST(FrameClock, FixedStepsPerFrameFollowTheFixedStep) {
    struct Case {
        const char* name;
        int fps;
        float step;
        int frames;
        int expectedSteps;
    };
    // Each case runs as many frames as its rate, which is one second: 1 / 0.02 = 50 steps, 1 /
    // 0.005 = 200. With 0.02 s steps some frames at 60 fps hold no step, and some at 30 fps hold
    // two.
    const Case cases[] = {{"60 fps, 0.02 s", 60, 0.02f, 60, 50},
                          {"30 fps, 0.02 s", 30, 0.02f, 30, 50},
                          {"60 fps, 0.005 s", 60, 0.005f, 60, 200},
                          {"50 fps, 0.02 s", 50, 0.02f, 50, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application app;
        Time::SetTargetFrameRate(c.fps);
        Time::SetFixedDeltaTime(c.step);
        Host* h = GameObject::Create("h")->AddComponent<Host>();
        app.RunFrames(c.frames);
        EXPECT_EQ(h->fixedSteps, c.expectedSteps);
        EXPECT_NEAR(Time::time(), 1.0, 1e-6);
    }
}

class StepClock : public engine::Component {
public:
    std::vector<float> deltas;
    void FixedUpdate() override { deltas.push_back(Time::deltaTime()); }
};

TEST_F(Routines, InsideAPhysicsStepTheFrameTimeIsTheStepLength) {
    auto* s = GameObject::Create("s")->AddComponent<StepClock>();
    app.RunFrames(10);
    // With no step recorded the loop below would pass without checking anything.
    ASSERT_FALSE(s->deltas.empty());
    for (float d : s->deltas) EXPECT_FLOAT_EQ(d, 0.02f);
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 60, 1e-6);
}

TEST_F(Routines, ActionPostedFromAnotherThreadRunsOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread poster([&] { engine::MainThreadQueue::Main().Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first means the post is complete and the other thread has ended before ranOn is
    // read. A default id names no thread, so the check after it shows the action still waiting.
    poster.join();
    EXPECT_EQ(ranOn, std::thread::id());
    app.Frame();
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(Routines, DelayedActionsCountFramesAndUnscaledSeconds) {
    int byFrames = 0, bySeconds = 0;
    engine::MainThreadQueue::Main().PostAfterFrames(3, [&] { byFrames = static_cast<int>(Time::frameCount()); });
    engine::MainThreadQueue::Main().PostAfterSeconds(0.5, [&] { bySeconds = static_cast<int>(Time::frameCount()); });
    // Stops scaled time, yet both actions still come due. The seconds count from frame 1, so the
    // second action runs at 1 + 0.5 * 60 = 31, within the 40 frames.
    Time::SetTimeScale(0);
    app.RunFrames(40);
    EXPECT_EQ(byFrames, 3);
    EXPECT_EQ(bySeconds, 31);  // first seen at frame 1, half a second later
}

}  // namespace
