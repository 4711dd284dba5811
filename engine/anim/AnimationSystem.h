#pragma once
#include "engine/anim/TickList.h"

#include <memory>

namespace engine {

class AnimationLibrary;
class Animator;
class FrameAnimation;
class ParticleSystem;
class Tweener;

// Advances animators, frame animations, tweens and particles once a frame, after LateUpdate, each
// kind in the order its members were created. Members join when constructed and leave when their
// memory goes; a member that is not active and enabled is skipped.
class AnimationSystem {
public:
    AnimationSystem();
    ~AnimationSystem();
    void Tick();

    // The animation content: the clips, controllers and particles of the application's content
    // store, taken on first use (the clips file alone when the store has none).
    AnimationLibrary& library();

    void Add(Animator* a) { animators.Add(a); }
    void Remove(Animator* a) { animators.Remove(a); }
    void Add(FrameAnimation* a) { frameAnimations.Add(a); }
    void Remove(FrameAnimation* a) { frameAnimations.Remove(a); }
    void Add(Tweener* t) { tweens.Add(t); }
    void Remove(Tweener* t) { tweens.Remove(t); }
    void Add(ParticleSystem* p) { particleSystems.Add(p); }
    void Remove(ParticleSystem* p) { particleSystems.Remove(p); }

private:
    std::unique_ptr<AnimationLibrary> content;
    bool contentRead = false;
    TickList<Animator> animators;
    TickList<FrameAnimation> frameAnimations;
    TickList<Tweener> tweens;
    TickList<ParticleSystem> particleSystems;
};

}  // namespace engine
