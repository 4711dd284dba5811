/*
 * Steps a tween's factor once per Advance and hands the curve's result to the subclass through
 * OnUpdate. Play or, failing that, the first Advance after enabling marks the start, notes the
 * frame and loads the delay; later steps use up the delay, move the factor and apply the style. A
 * ONCE tween ends in Finish. The factor survives enabling and Play, so a finished tween replays
 * from its end unless ResetToBeginning is called.
 */
#include "engine/anim/Tweener.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kEndSlack = 1e-6;

}  // namespace

Tweener::Tweener() { Application::Current()->animation().Add(this); }

Tweener::~Tweener() {
    if (Application* app = Application::Current()) app->animation().Remove(this);
}

void Tweener::OnEnable() { started = false; }

void Tweener::Play(bool forwardDirection) {
    direction = forwardDirection ? 1 : -1;
    if (!enabled()) {
        SetEnabled(true);  // OnEnable makes it start over
    }
    // A tween already under way only takes the new direction: its factor and remaining delay are
    // kept.
    if (!started) {
        started = true;
        startFrame = Time::frameCount();
        delayLeft = delay;
        if (delay <= 0) Sample(tweenFactor(), false);
    }
}

void Tweener::ResetToBeginning() {
    started = false;
    factor = direction < 0 ? 1.0 : 0.0;
    Sample(tweenFactor(), false);
}

void Tweener::Sample(float at, bool finished) {
    const float shaped = animationCurve.Evaluate(std::clamp(at, 0.0f, 1.0f));
    Application::Guard("tween", [&] { OnUpdate(shaped, finished); });
}

void Tweener::AddOnFinished(const Action& action) {
    if (std::find(onFinished.begin(), onFinished.end(), action) == onFinished.end()) onFinished.push_back(action);
}

void Tweener::RemoveOnFinished(const Action& action) {
    auto it = std::find(onFinished.begin(), onFinished.end(), action);
    if (it != onFinished.end()) onFinished.erase(it);
}

void Tweener::SetOnFinished(const Action& action) {
    onFinished.clear();
    onFinished.push_back(action);
}

void Tweener::Advance(float deltaTime, float unscaledDeltaTime) {
    if (!started) {
        // A tween switched on by its object's activation starts here; one started this frame
        // begins to move on the next, so that it ends `duration` after its start.
        started = true;
        startFrame = Time::frameCount();
        delayLeft = delay;
        if (delay <= 0) Sample(tweenFactor(), false);
        return;
    }
    if (startFrame == Time::frameCount()) return;
    double dt = ignoreTimeScale ? unscaledDeltaTime : deltaTime;
    if (delayLeft > 0) {
        delayLeft -= dt;
        if (delayLeft > 0) return;
        // The part of the step beyond the delay still counts: with 0.1 left and a step of 0.25, dt
        // becomes 0.15.
        dt = -delayLeft;
        delayLeft = 0;
    }
    if (duration > 0) {
        factor += direction * dt / duration;
    } else {
        // A duration of 0 would mean dividing by zero, so the factor jumps to the end.
        factor = direction > 0 ? 1.0 : 0.0;
    }
    switch (style) {
        case Style::ONCE:
            // Frame lengths are float seconds: a sum that misses the end by a rounding has reached it.
            if ((direction > 0 && factor >= 1 - kEndSlack) || (direction < 0 && factor <= kEndSlack)) {
                Finish();
                return;
            }
            break;
        case Style::LOOP:
            // 1.25 becomes 0.25 and -0.25 becomes 0.75, while exactly 1 is left alone so that the
            // end value can show.
            if (factor > 1 || factor < 0) factor -= std::floor(factor);
            break;
        case Style::PING_PONG:
            if (factor > 1) {
                // The overshoot is folded back: 1.2 becomes 0.8 and the tween turns round.
                factor = 1 - (factor - std::floor(factor));
                direction = -direction;
            } else if (factor < 0) {
                factor = -factor;
                factor -= std::floor(factor);
                direction = -direction;
            }
            break;
    }
    Sample(tweenFactor(), false);
}

void Tweener::Finish() {
    factor = direction > 0 ? 1.0 : 0.0;
    Sample(tweenFactor(), true);
    // Switched off before the callbacks run, so that one of them can call Play and the new run is
    // not cancelled.
    SetEnabled(false);
    Application::GuardEach("tween finished", onFinished, [](const Action& a) { a(); });  // a callback may replace the list
}

}  // namespace engine
