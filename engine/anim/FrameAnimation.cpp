/*
 * Turns elapsed time into an index into the sprite list and writes that sprite to a renderer.
 * Registered with the animation system for its whole life, the component does nothing in Advance
 * until Play sets it going.
 */
#include "engine/anim/FrameAnimation.h"

#include "engine/Application.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace engine {

FrameAnimation::FrameAnimation() { Application::Current()->animation().Add(this); }

FrameAnimation::~FrameAnimation() {
    if (Application* app = Application::Current()) app->animation().Remove(this);
}

void FrameAnimation::SetTarget(SpriteRenderer* renderer) { target = renderer; }

void FrameAnimation::Play() {
    playing = true;
    elapsed = 0;
    // Forgetting the last index makes Show write sprite 0 even when frame 0 was already showing.
    shown = -1;
    Show(0);
}

void FrameAnimation::Show(int index) {
    if (index == shown || sprites.empty()) return;
    shown = index;
    SpriteRenderer* r = target.Id().IsNone() ? GetComponent<SpriteRenderer>() : target.Get();
    if (r) r->sprite = sprites[static_cast<size_t>(index)];
}

void FrameAnimation::Advance(float deltaTime, float unscaledDeltaTime) {
    if (!playing) return;
    const int count = static_cast<int>(sprites.size());
    // Nothing to time: playback ends here without running the finished actions.
    if (count == 0 || framesPerSecond <= 0) {
        playing = false;
        return;
    }
    elapsed += ignoreTimeScale ? unscaledDeltaTime : deltaTime;
    // A hair of slack so that 0.1 s frames summed from 1/60 s steps change on the frame they are due.
    const auto passed = static_cast<int64_t>(std::floor(elapsed * framesPerSecond + 1e-6));
    if (loop) {
        Show(static_cast<int>(passed % count));
        return;
    }
    // With 3 sprites at 10 a second, 0.25 s gives frame 2 and 0.3 s ends the pass.
    if (passed < count) {
        Show(static_cast<int>(passed));
        return;
    }
    playing = false;
    // Runs on a copy, so an action may edit onFinished.
    const std::vector<Action> actions = onFinished;
    for (const Action& a : actions) Application::Guard("frame animation finished", [&] { a(); });
}

}  // namespace engine
