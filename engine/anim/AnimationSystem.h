#pragma once

namespace engine {

// Advances animators, frame animations, tweens and particles once a frame, after LateUpdate.
class AnimationSystem {
public:
    AnimationSystem();
    ~AnimationSystem();
    void Tick();
};

}  // namespace engine
