#include "engine/Time.h"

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
    S().fixedStep = t > 0 ? t : 1;
}
float Time::timeScale() { return static_cast<float>(S().timeScale); }
void Time::SetTimeScale(float scale) { S().timeScale = scale < 0 ? 0.0 : static_cast<double>(scale); }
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
Time::Ticks Time::TimeTicks() { return S().time; }
Time::Ticks Time::UnscaledTicks() { return S().unscaled; }
Time::Ticks Time::FixedTicks() { return S().fixedTime; }
Time::Ticks Time::FixedStepTicks() { return S().fixedStep; }

Time::Ticks Time::BeginFrame() {
    State& s = S();
    ++s.frameCount;
    const int64_t n = s.frameCount - s.frameBase;
    const Ticks next = s.unscaledBase + n * kTicksPerSecond / s.targetFrameRate;
    s.unscaledDelta = next - s.unscaled;
    s.unscaled = next;
    s.delta = static_cast<Ticks>(std::llround(static_cast<double>(s.unscaledDelta) * s.timeScale));
    s.time += s.delta;
    return s.unscaledDelta;
}

}  // namespace engine
