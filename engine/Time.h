#pragma once
#include <cstdint>

namespace engine {

// The virtual clock. Every length is kept in integer nanosecond ticks so that a play gives the same
// frames, steps and waits for the same inputs; the float views are what game code reads.
class Time {
public:
    using Ticks = int64_t;
    static constexpr Ticks kTicksPerSecond = 1'000'000'000;

    static Ticks FromSeconds(double seconds);
    static double ToSeconds(Ticks ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

    // Frame length of the last frame; inside a physics callback, the physics step length.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    // Taken as the decimal the float was written as (0.01f as 0.01), so that scaled time keeps step
    // with unscaled time at any scale; below 0 is 0.
    static void SetTimeScale(float scale);
    // Scaled seconds since start; inside a physics callback, the time of the current physics step.
    static float time();
    static float unscaledTime();
    // The time of the current (or last) physics step, counted from application start, never reset.
    static float fixedTime();
    static int64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool inFixedTimeStep();

    // Exact tick views for the engine's own scheduling.
    static Ticks TimeTicks();
    static Ticks UnscaledTicks();
    static Ticks FixedTicks();
    static Ticks FixedStepTicks();
    // The last frame's length, scaled and unscaled.
    static Ticks DeltaTicks();
    static Ticks UnscaledDeltaTicks();

private:
    friend class Application;
    struct State {
        Ticks time = 0;          // scaled
        Ticks unscaled = 0;
        Ticks fixedTime = 0;
        Ticks delta = 0;
        Ticks unscaledDelta = 0;
        Ticks fixedStep = 20'000'000;
        double timeScale = 1.0;
        int64_t frameCount = 0;
        int targetFrameRate = 60;
        // Frame boundaries are computed from a base so that 1/60 s frames do not drift, and scaled
        // time from the unscaled time since the last scale change, so that rounding does not add up.
        int64_t frameBase = 0;
        Ticks unscaledBase = 0;
        Ticks scaleBase = 0, scaleBaseUnscaled = 0;
        bool inFixedStep = false;
    };
    static State& S();
    static void Reset();
    // Advances one frame; answers the frame's unscaled length.
    static Ticks BeginFrame();
};

}  // namespace engine
