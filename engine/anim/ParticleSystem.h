#pragma once
#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/anim/ParticleSettings.h"

#include <string_view>
#include <vector>

namespace engine {

// A particle effect's timing without particles: it emits for its duration (or until stopped, when
// it loops), stays alive while its last particles live, and then runs its stopped actions. Play,
// Stop and IsAlive take the effects on child objects along, as effect templates are built of them.
// Switching the object off ends the effect without a notice.
class ParticleSystem : public Component {
public:
    enum class StopBehavior { STOP_EMITTING, STOP_EMITTING_AND_CLEAR };

    ParticleSystem();
    ~ParticleSystem() override;

    float duration = 1;
    bool loop = false;
    float lifetime = 0;  // how long the last particles outlive the emission
    bool playOnAwake = false;  // plays each time the object becomes active
    bool useUnscaledTime = false;
    std::vector<Action> onStopped;

    void Apply(const ParticleSettings& settings);
    // The timing named in the animation content; false (and a warning) when there is none.
    bool LoadSettings(std::string_view effectName);

    // A playing effect goes on; a stopped or stopping one starts over.
    void Play(bool withChildren = true);
    // Moves the object there (world position) and plays.
    void Play(Vector3 position, bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::STOP_EMITTING);
    void Clear(bool withChildren = true);

    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return state == State::EMITTING; }
    bool isEmitting() const { return state == State::EMITTING; }
    bool isStopped() const { return state == State::STOPPED; }
    float time() const { return static_cast<float>(emitTime); }

    void OnEnable() override;
    void OnDisable() override;
    // The animation system's step.
    void Advance(float deltaTime, float unscaledDeltaTime);

private:
    enum class State { STOPPED, EMITTING, FADING };
    template <typename F>
    void ForTree(bool withChildren, F&& f);
    void PlaySelf();
    void StopSelf(StopBehavior behavior);
    void NoticeStopped();

    State state = State::STOPPED;
    double emitTime = 0;
    double fadeLeft = 0;
    bool noticeOwed = false;
};

}  // namespace engine
