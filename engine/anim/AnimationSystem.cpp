/*
 * Runs the frame's animation work and loads the animation content on first use. Tick goes through
 * the animators first, so an existing tween that a clip event's handler enables still advances in
 * the same frame.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FrameAnimation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tweener.h"
#include "engine/content/Content.h"

namespace engine {

AnimationSystem::AnimationSystem() : content(std::make_unique<AnimationLibrary>()) {}
AnimationSystem::~AnimationSystem() = default;

AnimationLibrary& AnimationSystem::library() {
    if (!contentRead) {
        // Set before loading, so the content is read once even if that yields nothing. The clips
        // file is the fallback when no entry of the store loaded, not when some failed.
        contentRead = true;
        // The store holds every content file the application read at start; without one (no
        // resource root then), the clips file is read on its own.
        Application* app = Application::Current();
        if (!app || content->LoadContent(app->content()) == 0) {
            if (auto text = Resources::LoadText(AnimationLibrary::kResourcePath)) {
                content->LoadDocument(AnimationLibrary::kResourcePath, *text);
            }
        }
    }
    return *content;
}

void AnimationSystem::Tick() {
    const float dt = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    animators.ForEach([&](Animator* a) {
        if (a->isActiveAndEnabled()) a->Advance(dt, unscaled);
    });
    frameAnimations.ForEach([&](FrameAnimation* a) {
        if (a->isActiveAndEnabled()) a->Advance(dt, unscaled);
    });
    tweens.ForEach([&](Tweener* t) {
        if (t->isActiveAndEnabled()) t->Advance(dt, unscaled);
    });
    particleSystems.ForEach([&](ParticleSystem* p) {
        // Unlike the other kinds, particles are not asked whether they are enabled, just whether
        // their object is active and they are not destroyed.
        if (p->gameObject()->activeInHierarchy() && !p->IsDestroyed()) p->Advance(dt, unscaled);
    });
}

}  // namespace engine
