/*
 * Checks the exact frame or fixed step in which a coroutine's wait ends, for scaled and unscaled
 * seconds, fixed steps and conditions. Small components note a counter right after each co_await;
 * the tests then run a known number of frames or seconds and compare the notes with values worked
 * out from the frame rate and time scale. Tests that run frames make a fresh Application first,
 * and only then set Time and add components. The last two tests cover how long a condition's
 * captured state lives and which conditions WaitUntil accepts.
 */
#include "EngineFixture.h"

#include "engine/Routine.h"
#include "engine/Time.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Routine;
using engine::Time;

namespace {

// Starts waits and notes the frame each one ends in.
class Waiter : public engine::Component {
public:
    // Holds frame numbers when filled by Seconds or FrameLengths, but counts of fixed steps when
    // filled by FixedSteps.
    std::vector<int64_t> endedAt;
    int fixedSteps = 0;
    int resumesInFixedStep = 0;
    void FixedUpdate() override { ++fixedSteps; }

    Routine Seconds(float seconds, bool realtime) {
        co_await (realtime ? engine::WaitForSecondsRealtime(seconds) : engine::WaitForSeconds(seconds));
        endedAt.push_back(Time::frameCount());
    }
    // "Wait one frame's length" over and over, as the map loading and the loading scene do.
    Routine FrameLengths(int times, int lengths) {
        for (int i = 0; i < times; ++i) {
            // The frame's length is read again on every round, in the frame where the last wait
            // ended, so rounding in each single frame's length goes into the next wait.
            co_await engine::WaitForSeconds(Time::deltaTime() * static_cast<float>(lengths));
            endedAt.push_back(Time::frameCount());
        }
    }
    Routine FixedSteps(int times) {
        for (int i = 0; i < times; ++i) {
            co_await engine::WaitForFixedUpdate();
            // Adds 1 when the routine resumes inside a fixed step and 0 otherwise, so the total
            // equals the number of waits only if none resumed elsewhere.
            resumesInFixedStep += Time::inFixedTimeStep();
            endedAt.push_back(fixedSteps);
        }
    }
};

struct Clock {
    int fps;
    float scale;
};
// Each of three rates at each of three scales. At 60 fps and scale 0.01 a frame adds only about
// 0.000167 scaled seconds, so a small rounding error weighs much more there than at scale 1.
const Clock kClocks[] = {{30, 1}, {50, 1}, {60, 1}, {30, 0.5f}, {50, 0.5f}, {60, 0.5f}, {30, 0.01f}, {50, 0.01f}, {60, 0.01f}};

std::string Name(const Clock& c) { return std::to_string(c.fps) + " fps at time scale " + std::to_string(c.scale); }

// A fresh application at the clock, one frame in so that the frame's length is known.
struct ClockedApp {
    explicit ClockedApp(const Clock& c) {
        Time::SetTargetFrameRate(c.fps);
        Time::SetTimeScale(c.scale);
        app.Frame();
        waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    }
    // Frames from now until the waiter's next wait ends (at most limit).
    int64_t FramesUntilEnd(int64_t limit) {
        const int64_t start = Time::frameCount();
        const size_t before = waiter->endedAt.size();
        while (waiter->endedAt.size() == before && Time::frameCount() - start < limit) app.Frame();
        return waiter->endedAt.size() == before ? -1 : waiter->endedAt.back() - start;
    }
    // As a member, the application is built before the constructor's body runs, so the rate and
    // scale are set with it already in place.
    engine::Application app;
    Waiter* waiter = nullptr;
};

TEST(Waits, OneFrameLengthOverAndOverEndsOnEveryNextFrame) {
    for (const Clock& c : kClocks) {
        SCOPED_TRACE(Name(c));
        ClockedApp a(c);
        const int64_t start = Time::frameCount();
        const int times = 3 * c.fps;  // every phase of the frame clock's rounding
        a.waiter->StartCoroutine(a.waiter->FrameLengths(times, 1));
        // Runs exactly as many frames as there are waits, so a single wait that took two frames
        // would leave the list short and stop the test at the size check.
        a.app.RunFrames(times);
        ASSERT_EQ(a.waiter->endedAt.size(), static_cast<size_t>(times));
        for (int i = 0; i < times; ++i) ASSERT_EQ(a.waiter->endedAt[static_cast<size_t>(i)], start + 1 + i) << "wait " << i;
    }
}

TEST(Waits, SeveralFrameLengthsTakeThatManyFrames) {
    for (const Clock& c : kClocks) {
        SCOPED_TRACE(Name(c));
        ClockedApp a(c);
        for (const int lengths : {2, 3, 7}) {
            SCOPED_TRACE(std::to_string(lengths) + " lengths");
            // The whole division plus one makes the waits cover more than a second of frames: at
            // 30 fps and 7 lengths that is 30 / 7 + 1 = 5 waits over 35 frames.
            const int times = c.fps / lengths + 1;
            const int64_t start = Time::frameCount();
            // One waiter serves all three lengths, so the notes of the length before are dropped.
            // Its routine has finished by then, as the size check would otherwise have ended the
            // test.
            a.waiter->endedAt.clear();
            a.waiter->StartCoroutine(a.waiter->FrameLengths(times, lengths));
            a.app.RunFrames(static_cast<int64_t>(times) * lengths);
            ASSERT_EQ(a.waiter->endedAt.size(), static_cast<size_t>(times));
            for (int i = 0; i < times; ++i) EXPECT_EQ(a.waiter->endedAt[static_cast<size_t>(i)], start + (i + 1) * lengths);
        }
    }
}

// The rule: a wait ends at the first frame whose clock is at its end or within a hundredth of a
// frame before it. Waits written in seconds that are whole frames take exactly those frames.
TEST(Waits, WaitsInSecondsEndAtTheFirstFrameThatReachesThem) {
    struct Case {
        const char* name;
        // A negative value is not in frames: it gives the wait in tenths of a second, so -3 means
        // 0.3 s, and expected is then worked out from the clock.
        double frames;  // the wait's length in frame lengths of its clock
        bool realtime;
        int64_t expected;
    };
    const Case cases[] = {
        {"a tenth of a second", -1, false, 0},  // expected from the clock below
        {"a fifth of a second", -2, false, 0},
        {"three tenths of a second", -3, false, 0},
        {"a tenth of a second, unscaled", -1, true, 0},
        {"three tenths of a second, unscaled", -3, true, 0},
        {"a twentieth of a frame over one frame", 1.05, false, 2},
        {"a twentieth of a frame short of two frames", 1.95, false, 2},
        {"a twentieth of a frame over three frames, unscaled", 3.05, true, 4},
    };
    for (const Clock& c : kClocks) {
        SCOPED_TRACE(Name(c));
        ClockedApp a(c);
        for (const Case& k : cases) {
            SCOPED_TRACE(k.name);
            // Unscaled waits ignore the time scale, so their frames are counted as if the scale
            // were 1.
            const double clockScale = k.realtime ? 1.0 : c.scale;
            double seconds = 0;
            int64_t expected = k.expected;
            if (k.frames < 0) {
                seconds = -k.frames / 10;
                // Frames are seconds times rate over scale: 0.1 s at 30 fps and scale 0.5 is 0.1 *
                // 30 / 0.5 = 6. Rounding is needed because the float scale can put the quotient
                // slightly off the whole number.
                expected = std::llround(seconds * c.fps / clockScale);
            } else {
                // At 60 fps and scale 1, 1.05 frames is 0.0175 s. The first frame reaches about
                // 0.0167 s, which is short by more than the allowed hundredth of a frame, so the
                // wait ends on the second.
                seconds = k.frames * clockScale / c.fps;
            }
            a.waiter->StartCoroutine(a.waiter->Seconds(static_cast<float>(seconds), k.realtime));
            EXPECT_EQ(a.FramesUntilEnd(100000), expected);
        }
    }
}

TEST(Waits, FixedStepsFollowScaledTime) {
    struct Case {
        const char* name;
        double scale;
        // Ten seconds times the scale, over the step: at scale 0.25 that is 2.5 / 0.02 = 125. The
        // frame rate plays no part, so each rate must give the same count.
        int stepsInTenSeconds;  // at the 0.02 s step
    };
    const Case cases[] = {{"time scale 1", 1, 500},
                          {"time scale 0.5: 25 steps a second", 0.5, 250},
                          {"time scale 0.25", 0.25, 125},
                          {"time scale 0.01: a step every 2 s", 0.01, 5},
                          {"time scale 0: no steps", 0, 0}};
    for (const int fps : {30, 50, 60}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::to_string(fps) + " fps, " + k.name);
            engine::Application app;
            Time::SetTargetFrameRate(fps);
            Time::SetTimeScale(static_cast<float>(k.scale));
            Waiter* w = GameObject::Create("w")->AddComponent<Waiter>();
            // Asks for more waits than the 500 steps of the fastest case, so the routine is still
            // waiting at the end and the number of notes is set by the steps alone.
            w->StartCoroutine(w->FixedSteps(1000));
            app.RunSeconds(10);
            EXPECT_EQ(w->fixedSteps, k.stepsInTenSeconds);
            EXPECT_NEAR(Time::time(), 10 * k.scale, 1e-5);
            // Ticks are compared exactly, where the time in seconds above is allowed a small
            // error; drift added up over the frames would show here.
            EXPECT_EQ(Time::TimeTicks(), Time::FromSeconds(10.0 * k.scale));
            // A fixed-step wait ends in each step, after that step's FixedUpdate.
            EXPECT_EQ(w->resumesInFixedStep, k.stepsInTenSeconds);
            ASSERT_EQ(w->endedAt.size(), static_cast<size_t>(k.stepsInTenSeconds));
            // The notes hold the step count, so the first being 1 and not 0 shows that FixedUpdate
            // had already run when the wait ended.
            for (size_t i = 0; i < w->endedAt.size(); ++i) EXPECT_EQ(w->endedAt[i], static_cast<int>(i) + 1);
        }
    }
}

TEST(Waits, ScaledTimeKeepsStepAcrossScaleChanges) {
    engine::Application app;
    Waiter* w = GameObject::Create("w")->AddComponent<Waiter>();
    app.RunSeconds(1);
    Time::SetTimeScale(0.5f);
    app.RunSeconds(2);
    Time::SetTimeScale(0.01f);
    app.RunSeconds(4);
    // A new scale applies only to time from then on: 1 s at 1, 2 s at 0.5 and 4 s at 0.01 add up
    // to 1 + 1 + 0.04 = 2.04 s. In steps of 0.02 s that is 50, 50 and 2.
    EXPECT_EQ(Time::TimeTicks(), Time::FromSeconds(1 + 1 + 0.04));
    EXPECT_EQ(w->fixedSteps, 50 + 50 + 2);
}

// Checked once a frame after Update, from the frame after the wait began.
class Flag : public engine::Component {
public:
    // The frame in which the flag is flipped, by Update or by LateUpdate; -1 matches no frame. The
    // flip lowers a flag that began raised, which is how the WaitWhile cases end.
    int64_t raiseInUpdate = -1, raiseInLateUpdate = -1;
    bool raised = false;
    int checks = 0;
    int64_t endedAt = -1;
    void Update() override {
        if (Time::frameCount() == raiseInUpdate) raised = !raised;
    }
    void LateUpdate() override {
        if (Time::frameCount() == raiseInLateUpdate) raised = !raised;
    }
    Routine Until() {
        // The condition captures nothing but this, so it may be written in place; one that owns
        // state has to be a named variable, as Holding does it.
        co_await engine::WaitUntil([this] {
            ++checks;
            return raised;
        });
        endedAt = Time::frameCount();
    }
    Routine While() {
        co_await engine::WaitWhile([this] {
            ++checks;
            return raised;
        });
        endedAt = Time::frameCount();
    }
};

TEST(Waits, WaitUntilAndWaitWhileCheckOnceAFrameAfterUpdate) {
    struct Case {
        const char* name;
        bool whileRaised;  // WaitWhile on a raised flag, else WaitUntil on a lowered one
        bool alreadyMet;
        int64_t inUpdate, inLateUpdate;
        // Also the expected number of checks, since the first check comes in frame 1 and one
        // follows in each frame. A flip in LateUpdate of frame 5 comes after that frame's check,
        // so the wait ends in frame 6.
        int64_t endsAt;
    };
    const Case cases[] = {
        {"until: met already, ends on the next frame", false, true, -1, -1, 1},
        {"until: met in Update, ends in that frame", false, false, 5, -1, 5},
        {"until: met in LateUpdate, ends in the next frame", false, false, -1, 5, 6},
        {"while: over already, ends on the next frame", true, true, -1, -1, 1},
        {"while: over in Update, ends in that frame", true, false, 5, -1, 5},
        {"while: over in LateUpdate, ends in the next frame", true, false, -1, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application app;
        Time::SetTargetFrameRate(30);  // two fixed steps in some frames: none of them checks
        Flag* f = GameObject::Create("f")->AddComponent<Flag>();
        // Starts the flag so that the wait is met or not, as the case asks. WaitUntil starts
        // raised when met already and lowered when not; WaitWhile is the other way round.
        f->raised = c.whileRaised != c.alreadyMet;
        f->raiseInUpdate = c.inUpdate;
        f->raiseInLateUpdate = c.inLateUpdate;
        f->StartCoroutine(c.whileRaised ? f->While() : f->Until());
        // Starting the routine does not test the condition, even when it is met already.
        EXPECT_EQ(f->checks, 0);
        app.RunFrames(10);
        EXPECT_EQ(f->endedAt, c.endsAt);
        EXPECT_EQ(f->checks, c.endsAt);
    }
}

}  // namespace

namespace {

// A condition holding a shared count, made before the co_await as WaitUntil asks.
class Holding : public engine::Component {
public:
    // A weak pointer, so that watching the count does not keep it alive. It expires once the
    // routine's own pointer and every copy of the condition are gone.
    std::weak_ptr<int> state;
    bool ended = false;
    bool stopsItself = false;
    engine::RoutineHandle handle;
    Routine Wait(int checks) {
        const auto count = std::make_shared<int>(0);
        state = count;
        const auto reached = [this, count, checks] {
            // The routine is stopped from inside its own condition, which still uses count on the
            // next line. The condition and what it captured must therefore last until this call
            // returns.
            if (stopsItself) StopCoroutine(handle);
            return ++*count >= checks;
        };
        co_await engine::WaitUntil(reached);
        ended = true;
    }
};

TEST(Waits, WhatAConditionHoldsGoesWithItsRoutine) {
    enum class End { Met, Stopped, StopsItself, ObjectDestroyed };
    struct Case {
        const char* name;
        End end;
    };
    const Case cases[] = {
        {"the wait is met and the routine ends", End::Met},
        {"the routine is stopped while it waits", End::Stopped},
        {"the condition stops its own routine", End::StopsItself},
        {"its object is destroyed while it waits", End::ObjectDestroyed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application app;
        auto* h = GameObject::Create("h")->AddComponent<Holding>();
        h->handle = h->StartCoroutine(h->Wait(3));
        // One frame makes one of the three checks, so the routine is still waiting and its count
        // must be alive when the case's ending begins.
        app.RunFrames(1);
        // Copied out of the component because the last case destroys it; after that, the test
        // looks only at this copy.
        const std::weak_ptr<int> state = h->state;
        ASSERT_FALSE(state.expired());
        switch (c.end) {
            case End::Met: break;
            case End::Stopped: h->StopCoroutine(h->handle); break;
            // Only sets the flag; the stop itself happens inside the condition at its next check.
            case End::StopsItself: h->stopsItself = true; break;
            case End::ObjectDestroyed: GameObject::Destroy(h->gameObject()); break;
        }
        // Enough for the second and third checks that meet the wait, and for the stopped or
        // destroyed routines to let go of the count.
        app.RunFrames(3);
        if (c.end == End::Met) {
            EXPECT_TRUE(h->ended);
        }
        EXPECT_TRUE(state.expired());
    }
}

// Whether WaitUntil takes this condition.
template <typename F>
constexpr bool kTakes = requires(F&& f) { engine::WaitUntil(std::forward<F>(f)); };

TEST(Waits, AConditionWithStateIsTakenByNameOnly) {
    auto shared = [count = std::make_shared<int>(0)] { return *count > 0; };
    int plain = 0;
    auto pointing = [&plain] { return plain > 0; };
    using Shared = decltype(shared);
    using Pointing = decltype(pointing);
    // Written in place inside a co_await, these lose a count of what they hold.
    EXPECT_FALSE(kTakes<Shared>);
    // Refused whatever it wraps, as its type does not tell whether the callable inside owns
    // anything.
    EXPECT_FALSE(kTakes<std::function<bool()>>);
    EXPECT_TRUE(kTakes<Shared&>);
    EXPECT_TRUE(kTakes<const std::function<bool()>&>);
    // This lambda holds only a reference to plain and owns nothing, so it is taken as a temporary
    // as well as by name.
    EXPECT_TRUE(kTakes<Pointing>);
    EXPECT_TRUE(kTakes<Pointing&>);
}

}  // namespace
