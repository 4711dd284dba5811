#pragma once

namespace engine {
class UIButton;
}

// The main job's player: it taps the in-run screen's buttons as a player would, once a frame,
// and looks at nothing of the run but those buttons.
class AutoPlay {
public:
    // Taps from the next frame on, for as long as the program runs.
    void Start();

private:
    void Frame();
    void Tap(engine::UIButton* button);

    static constexpr int kTapFrames = 3;

    bool started = false;
    // Frames before the pointer may tap again.
    int tapWait = 0;
};
