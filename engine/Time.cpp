/*
 * Steps a virtual clock, held in one static State, from frame counts instead of a real clock.
 * BeginFrame derives unscaled time from the frame number and scaled time from unscaled time, each
 * relative to a base. The setters for scale and frame rate move those bases to the present, so a
 * new value affects only later frames.
 */
#include "engine/Time.h"

#include <charconv>
#include <cmath>

namespace engine {

Time::State& Time::S() {
    static State state;
    return state;
}

void Time::Reset() { S() = State{}; }

Time::Ticks Time::FromSeconds(double seconds) { return static_cast<Ticks>(std::llround(seconds * kTicksPerSecond)); }

float Time::deltaTime() {
    const State& s = S();
    return static_cast<float>(ToSeconds(s.inFixedStep ? s.fixedStep : s.delta));
}
float Time::unscaledDeltaTime() {
    const State& s = S();
    return static_cast<float>(ToSeconds(s.inFixedStep ? s.fixedStep : s.unscaledDelta));
}
float Time::fixedDeltaTime() { return static_cast<float>(ToSeconds(S().fixedStep)); }
void Time::SetFixedDeltaTime(float seconds) {
    const Ticks t = FromSeconds(seconds);
    // A length that is negative or rounds to zero ticks becomes one tick, so the step stays
    // positive.
    S().fixedStep = t > 0 ? t : 1;
}
float Time::timeScale() { return static_cast<float>(S().timeScale); }
void Time::SetTimeScale(float scale) {
    State& s = S();
    // Without this rebasing, BeginFrame would apply the new scale to time already elapsed and
    // scaled time would jump.
    s.scaleBase = s.time;
    s.scaleBaseUnscaled = s.unscaled;
    // Written as a negation so that NaN stops scaled time too.
    if (!(scale > 0)) {
        s.timeScale = 0;
        return;
    }
    // The shortest decimal that reads back as the float: 0.01f is 0.0099999998, which would make a
    // hundred seconds at 0.01 fall short of one second of scaled time.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, scale);
    double decimal = static_cast<double>(scale);
    std::from_chars(text, written.ptr, decimal);
    s.timeScale = decimal;
}
float Time::time() {
    const State& s = S();
    return static_cast<float>(ToSeconds(s.inFixedStep ? s.fixedTime : s.time));
}
float Time::unscaledTime() { return static_cast<float>(ToSeconds(S().unscaled)); }
float Time::fixedTime() { return static_cast<float>(ToSeconds(S().fixedTime)); }
int64_t Time::frameCount() { return S().frameCount; }
int Time::targetFrameRate() { return S().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) {
    State& s = S();
    s.frameBase = s.frameCount;
    s.unscaledBase = s.unscaled;
    s.targetFrameRate = fps > 0 ? fps : 60;  // headless: "platform default" is 60
}
bool Time::inFixedTimeStep() { return S().inFixedStep; }
// Unlike time(), this stays on the frame's scaled time inside a fixed step.
Time::Ticks Time::TimeTicks() { return S().time; }
Time::Ticks Time::UnscaledTicks() { return S().unscaled; }
Time::Ticks Time::FixedTicks() { return S().fixedTime; }
Time::Ticks Time::FixedStepTicks() { return S().fixedStep; }
Time::Ticks Time::DeltaTicks() { return S().delta; }
Time::Ticks Time::UnscaledDeltaTicks() { return S().unscaledDelta; }

Time::Ticks Time::BeginFrame() {
    State& s = S();
    ++s.frameCount;
    const int64_t n = s.frameCount - s.frameBase;
    // At 60 fps the boundaries fall at 16,666,666, 33,333,333 and 50,000,000 ticks: each division
    // truncates, but the error does not build up because n counts from the base.
    const Ticks next = s.unscaledBase + n * kTicksPerSecond / s.targetFrameRate;
    s.unscaledDelta = next - s.unscaled;
    s.unscaled = next;
    const Ticks scaled =
        s.scaleBase + static_cast<Ticks>(std::llround(static_cast<double>(s.unscaled - s.scaleBaseUnscaled) * s.timeScale));
    s.delta = scaled - s.time;
    s.time = scaled;
    return s.unscaledDelta;
}

}  // namespace engine
