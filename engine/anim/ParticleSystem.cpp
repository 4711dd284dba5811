/*
 * Runs each effect as a small state machine, STOPPED to EMITTING to FADING and back, stepped by
 * the animation system. Play, Stop and Clear go through ForTree to the per-object PlaySelf and
 * StopSelf, while Advance moves the timers and reports the end. An effect that runs out reports
 * within that step; one that is cleared leaves noticeOwed for the next Advance.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"

#include <cmath>

namespace engine {

ParticleSystem::ParticleSystem() { Application::Current()->animation().Add(this); }

ParticleSystem::~ParticleSystem() {
    if (Application* app = Application::Current()) app->animation().Remove(this);
}

void ParticleSystem::Apply(const ParticleSettings& settings) {
    duration = settings.duration;
    loop = settings.loop;
    lifetime = settings.lifetime;
}

bool ParticleSystem::LoadSettings(std::string_view effectName) {
    const ParticleSettings* s = Application::Current()->animation().library().FindParticles(effectName);
    if (!s) {
        Log::Warning("ParticleSystem on '{}': no particle timing named '{}'", name(), effectName);
        return false;
    }
    Apply(*s);
    return true;
}

// f only changes the systems' own state, so the tree cannot change under the walk; a hit effect
// is played at every strike, and walking makes no list.
template <typename F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(this);
        return;
    }
    gameObject()->ForEachComponentInChildren<ParticleSystem>(f);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* p) { p->PlaySelf(); });
}

void ParticleSystem::Play(Vector3 position, bool withChildren) {
    transform().SetPosition(position);
    Play(withChildren);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem* p) { p->StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* p) {
        // Only a fading effect is cleared; one still emitting goes on.
        if (p->state == State::FADING) p->StopSelf(StopBehavior::STOP_EMITTING_AND_CLEAR);
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // The object's own state answers first, so the child list is built only when this effect has
    // stopped.
    if (state != State::STOPPED) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) {
        if (p->state != State::STOPPED) return true;
    }
    return false;
}

void ParticleSystem::PlaySelf() {
    if (!gameObject()->activeInHierarchy() || state == State::EMITTING) return;
    state = State::EMITTING;
    emitTime = 0;
    // Playing again before the next step cancels the notice of an earlier clear.
    noticeOwed = false;
}

void ParticleSystem::StopSelf(StopBehavior behavior) {
    if (state == State::STOPPED) return;
    if (behavior == StopBehavior::STOP_EMITTING_AND_CLEAR) {
        state = State::STOPPED;
        noticeOwed = true;  // delivered with the next step, like every other stop
        return;
    }
    if (state == State::EMITTING) {
        state = State::FADING;
        fadeLeft = lifetime;
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    if (gameObject()->activeInHierarchy()) return;  // only the object's state ends an effect
    state = State::STOPPED;
    // Drops a notice still owed from a clear, so it cannot arrive after the object is active
    // again.
    noticeOwed = false;
}

void ParticleSystem::Advance(float deltaTime, float unscaledDeltaTime) {
    const double dt = useUnscaledTime ? unscaledDeltaTime : deltaTime;
    if (state == State::EMITTING) {
        emitTime += dt;
        // A loop without a positive duration is timed as a single pass, as fmod by zero gives no
        // number. Otherwise the overshoot is kept: 2.2 s into a 2 s loop becomes 0.2 s.
        if (loop && duration > 0) {
            emitTime = std::fmod(emitTime, static_cast<double>(duration));
        } else if (emitTime >= duration) {
            // The particles of the end of the emission live on from when it ended.
            state = State::FADING;
            // With duration 1 and lifetime 0.5, a step reaching 1.2 leaves 0.3 s to fade; with
            // lifetime 0.1 the result is negative and the effect stops in this same step.
            fadeLeft = lifetime - (emitTime - duration);
            emitTime = duration;
            if (fadeLeft <= 0) {
                state = State::STOPPED;
                NoticeStopped();
            }
            return;
        }
        return;
    }
    if (state == State::FADING) {
        fadeLeft -= dt;
        if (fadeLeft <= 0) {
            state = State::STOPPED;
            NoticeStopped();
        }
        return;
    }
    if (noticeOwed) {
        noticeOwed = false;
        NoticeStopped();
    }
}

void ParticleSystem::NoticeStopped() {
    // The copy lets an action change onStopped while the loop runs. Callers set their state before
    // this call and touch no member after it, so a Play made by an action holds.
    const std::vector<Action> actions = onStopped;
    for (const Action& a : actions) Application::Guard("particles stopped", [&] { a(); });
}

}  // namespace engine
