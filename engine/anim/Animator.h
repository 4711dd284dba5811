#pragma once
#include "engine/Component.h"
#include "engine/anim/AnimatorController.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays the states of an animator controller on layer 0. Time runs at speed × the state's speed
// (× its speed parameter); each clip event fires once per pass of the clip over its time, on the
// receivers of this object (see AnimationEventReceiver). Deactivating the object resets the
// animator to its default state and parameters when it is next active; disabling only the
// component pauses it. A clip's position tracks set the local positions of this object or its
// named children; with root motion on, a track of this object adds its change instead.
class Animator : public Component {
public:
    enum class UpdateMode { NORMAL, UNSCALED_TIME };

    // Play's default time: a state already playing goes on, another one starts at its beginning.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    struct StateInfo {
        std::string name;  // empty without a controller
        int nameHash = 0;
        std::string clipName;  // the last part of the clip's entry name
        float normalizedTime = 0;  // passes of the clip so far; above 1 once a clip has played through
        float length = 0;          // the clip's length at speed 1
        float speed = 1;           // the state's speed with its parameter, without the animator's
        bool loop = false;
        bool IsName(std::string_view stateName) const { return name == stateName; }
    };

    Animator();
    ~Animator() override;

    float speed = 1;
    bool applyRootMotion = false;
    UpdateMode updateMode = UpdateMode::NORMAL;

    // The controller from the animation library; false (and a warning) when it has none by that name.
    bool SetController(std::string_view controllerName);
    // Swaps the controller (nullptr removes it) and starts its default state with its parameters.
    void SetController(const AnimatorController* controller);
    const AnimatorController* runtimeAnimatorController() const { return controllerData; }

    // Layer -1 and 0 both mean layer 0, the only one. normalizedTime is the place to start at,
    // in passes of the clip (0 restarts a state that is playing).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    bool HasState(int layer, std::string_view stateName) const;
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // What GetCurrentAnimatorStateInfo(0) tells of the state's name and clip, read in place: the
    // name stays valid until the controller changes.
    struct StateView {
        std::string_view name;
        float normalizedTime = 0;
        bool loop = false;
    };
    StateView currentState() const;
    // For recorded playback only: a live animator keeps playing.
    void StopPlayback() {}
    // Back to the default state and the parameters' default values.
    void Rebind();

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    // No transition reads triggers: a trigger stays set until ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // a trigger answers whether it is set

    static int StringToHash(std::string_view name);

    // The animation system's step.
    void Advance(float deltaTime, float unscaledDeltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        const AnimatorParameter* declared;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    Parameter* FindParameter(std::string_view name, AnimatorParameter::Type type, const char* op);
    const Parameter* FindParameter(std::string_view name, AnimatorParameter::Type type, const char* op) const;
    void EnterState(int index, float normalizedTime);
    float StateSpeed(const AnimatorState& s) const;
    // Passes of the state's clip so far (its clip must be set).
    float ClipPasses(const AnimatorState& s) const;
    // Moves the clip's tracked objects to where the clip puts them at `to`.
    void ApplyPositions(const AnimationClip& clip, double from, double to);
    // Fires the events passed in [from, to); false when a handler changed the state or destroyed us.
    bool FireEvents(const AnimationClip& clip, double from, double to);
    void Dispatch(const ClipEvent& e);

    const AnimatorController* controllerData = nullptr;
    std::vector<Parameter> parameters;
    int current = -1;
    double stateTime = 0;       // seconds into the state, not wrapped
    uint64_t entered = 0;       // counts state entries, so a step sees a Play made inside it
    bool rebindOnEnable = false;
};

}  // namespace engine
