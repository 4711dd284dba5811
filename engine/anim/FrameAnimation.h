#pragma once
#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {

class SpriteRenderer;

// Shows a list of sprites one after another on a sprite renderer (the one set with SetTarget,
// else the object's own), framesPerSecond of them a second. A loop starts over after the last
// frame; a single pass stops one frame's time after showing its last frame and then runs its
// finished actions.
class FrameAnimation : public Component {
public:
    FrameAnimation();
    ~FrameAnimation() override;

    std::vector<std::string> sprites;
    float framesPerSecond = 10;
    bool loop = false;
    bool ignoreTimeScale = false;
    std::vector<Action> onFinished;

    // From the first frame, which shows at once.
    void Play();
    // Keeps the frame shown.
    void Stop() { playing = false; }
    bool isPlaying() const { return playing; }
    int frame() const { return shown; }
    void SetTarget(SpriteRenderer* renderer);

    // The animation system's step.
    void Advance(float deltaTime, float unscaledDeltaTime);

private:
    void Show(int index);

    Handle<SpriteRenderer> target;
    bool playing = false;
    double elapsed = 0;
    int shown = -1;
};

}  // namespace engine
