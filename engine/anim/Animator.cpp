/*
 * Plays the states of a controller: it keeps the current state and the seconds spent in it, moves
 * objects along the clip's position tracks and calls event handlers. Advance turns frame time into
 * a step, applies positions, fires the events passed and, at the end of a clip that does not loop,
 * enters the next state. An event handler may call Play or change the controller in the middle of
 * this, so the entered counter goes up with every entry and FireEvents compares it to notice.
 */
#include "engine/anim/Animator.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A frame that passes many loops of a very short clip fires the events of the last few only.
constexpr double kMaxLoopsPerStep = 64;

const char* TypeName(AnimatorParameter::Type t) {
    switch (t) {
        case AnimatorParameter::Type::FLOAT: return "float";
        case AnimatorParameter::Type::INT: return "int";
        case AnimatorParameter::Type::BOOL: return "bool";
        case AnimatorParameter::Type::TRIGGER: return "trigger";
    }
    return "?";
}

}  // namespace

// An application must exist when an animator is made. The destructor allows for it being gone.
Animator::Animator() { Application::Current()->animation().Add(this); }

Animator::~Animator() {
    if (Application* app = Application::Current()) app->animation().Remove(this);
}

// The cast to unsigned char keeps bytes above 127 from being sign-extended where char is signed,
// so a name hashes alike on every platform. The product wraps modulo 2^32, and the result may be
// negative.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// An unknown name answers false and leaves the present controller and state as they were.
bool Animator::SetController(std::string_view controllerName) {
    const AnimatorController* c = Application::Current()->animation().library().FindController(controllerName);
    if (!c) {
        Log::Warning("Animator on '{}': no animator controller named '{}'", name(), controllerName);
        return false;
    }
    SetController(c);
    return true;
}

// Keeps the bare pointer, and the parameters point into the controller as well, so it must outlive
// its use here. Null leaves the animator without a state.
void Animator::SetController(const AnimatorController* controller) {
    controllerData = controller;
    Rebind();
}

// Goes back to the declared defaults and the default state at time 0; values set through SetFloat
// and its siblings are lost.
void Animator::Rebind() {
    parameters.clear();
    current = -1;
    stateTime = 0;
    // Raised here as well as in EnterState, so that a handler that takes the controller away also
    // stops the event loop that called it.
    ++entered;
    if (!controllerData) return;
    for (const AnimatorParameter& p : controllerData->parameters) {
        parameters.push_back({&p, p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    if (!controllerData->states.empty()) EnterState(controllerData->defaultState, 0);
}

void Animator::OnEnable() {
    if (rebindOnEnable) {
        rebindOnEnable = false;
        Rebind();
    }
}

void Animator::OnDisable() {
    // Switching the component off pauses it; switching the object off forgets where it was.
    if (!gameObject()->activeInHierarchy()) rebindOnEnable = true;
}

// Needs a controller and a valid index. The start is a fraction of the clip: 0.25 of a 2-second
// clip is 0.5 seconds. Negative and non-finite values start at 0, as does a state without a clip.
void Animator::EnterState(int index, float normalizedTime) {
    current = index;
    const AnimationClip* clip = controllerData->states[static_cast<size_t>(index)].clip;
    const double length = clip ? clip->length : 0.0;
    stateTime = std::isfinite(normalizedTime) && normalizedTime > 0 ? normalizedTime * length : 0.0;
    ++entered;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer > 0) {
        Log::Warning("Animator on '{}': layer {} does not exist", name(), layer);
        return;
    }
    if (!controllerData) {
        Log::Warning("Animator on '{}' has no controller to play '{}'", name(), stateName);
        return;
    }
    const int index = controllerData->FindState(stateName);
    if (index < 0) {
        Log::Warning("Animator on '{}': controller '{}' has no state '{}'", name(), controllerData->name, stateName);
        return;
    }
    // Asking again for the playing state changes nothing, so code may call Play every frame
    // without restarting the clip. Any time other than kKeepTime does enter the state anew.
    if (index == current && normalizedTime == kKeepTime) return;
    EnterState(index, normalizedTime == kKeepTime ? 0.0f : normalizedTime);
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return layer == 0 && controllerData && controllerData->FindState(stateName) >= 0;
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    StateInfo info;
    if (layer != 0 || !controllerData || current < 0) return info;
    const AnimatorState& s = controllerData->states[static_cast<size_t>(current)];
    info.name = s.name;
    info.nameHash = s.nameHash;
    info.speed = StateSpeed(s);
    if (s.clip) {
        info.clipName = s.clip->name;
        info.length = s.clip->length;
        info.loop = s.clip->loop;
        info.normalizedTime = ClipPasses(s);
    }
    return info;
}

Animator::StateView Animator::currentState() const {
    StateView view;
    if (!controllerData || current < 0) return view;
    const AnimatorState& s = controllerData->states[static_cast<size_t>(current)];
    view.name = s.name;
    if (s.clip) {
        view.loop = s.clip->loop;
        view.normalizedTime = ClipPasses(s);
    }
    return view;
}

// Needs a state with a clip. The time is not wrapped, so 3 seconds into a 2-second loop gives 1.5.
// A clip of length 0 counts as played through once.
float Animator::ClipPasses(const AnimatorState& s) const {
    return s.clip->length > 0 ? static_cast<float>(stateTime / s.clip->length) : 1.0f;
}

float Animator::StateSpeed(const AnimatorState& s) const {
    float v = s.speed;
    if (!s.speedParameter.empty()) {
        for (const Parameter& p : parameters) {
            if (p.declared->name == s.speedParameter) v *= p.f;
        }
    }
    return v;
}

void Animator::Advance(float deltaTime, float unscaledDeltaTime) {
    if (!controllerData || current < 0) return;
    const AnimatorState& s = controllerData->states[static_cast<size_t>(current)];
    const double dt = updateMode == UpdateMode::UNSCALED_TIME ? unscaledDeltaTime : deltaTime;
    // With a frame of 0.02 s, speed 2, state speed 0.5 and a speed parameter of 3, the step is
    // 0.02 * 2 * 1.5 = 0.06 s.
    const double step = dt * speed * StateSpeed(s);
    // Written as a negation so that a NaN step stops here too and leaves the time alone.
    if (!(step > 0)) {
        if (step < 0) stateTime = std::max(0.0, stateTime + step);  // backwards plays no events
        return;
    }
    const double from = stateTime;
    const double to = from + step;
    stateTime = to;
    if (s.clip) ApplyPositions(*s.clip, from, to);
    // After false, a handler may have destroyed this animator or changed its state, so neither its
    // members nor s may be touched.
    if (s.clip && !FireEvents(*s.clip, from, to)) return;
    // Time beyond the clip's end is dropped: the next state starts at 0.
    if (!s.next.empty() && s.clip && !s.clip->loop && to >= s.clip->length) {
        EnterState(controllerData->FindState(s.next), 0);
    }
}

// Takes the first segment that ends at or after time. With two inner keys at one time, the earlier
// gives the position at that very time.
Vector3 PositionTrack::Evaluate(double time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().position;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const PositionKey& a = keys[i - 1];
        const PositionKey& b = keys[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        return span > 0 ? Vector3::Lerp(a.position, b.position, static_cast<float>((time - a.time) / span)) : b.position;
    }
    return keys.back().position;
}

void Animator::ApplyPositions(const AnimationClip& clip, double from, double to) {
    if (clip.positions.empty()) return;
    const double length = clip.length;
    const bool wraps = clip.loop && length > 0;
    // A clip that has played through leaves its objects where it put them, for code to move on.
    if (!wraps && from >= length) return;
    // At length 2, time 2.5 becomes 0.5 in a loop and stays at 2 otherwise, so the last step of a
    // clip lands on its end.
    auto within = [&](double t) { return wraps ? std::fmod(t, length) : std::min(t, length); };
    for (const PositionTrack& track : clip.positions) {
        Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
        if (target == nullptr) continue;
        const Vector3 now = track.Evaluate(within(to));
        if (!track.path.empty() || !applyRootMotion) {
            target->SetLocalPosition(now);
            continue;
        }
        // Root motion adds the track's change, so the object's own moves go on under it.
        Vector3 change = now - track.Evaluate(within(from));
        if (wraps) {
            // Adds a whole pass for each wrap. With length 2 and x going from 0 to 4, a step from
            // 1.5 to 2.5 gives 1 - 3 = -2, plus 4 for one pass: 2.
            const double passes = std::floor(to / length) - std::floor(from / length);
            change += (track.Evaluate(length) - track.Evaluate(0)) * static_cast<float>(passes);
        }
        target->SetLocalPosition(target->localPosition() + change);
    }
}

// Answers false when a handler destroyed or disabled this animator or entered a state; the
// remaining events are then dropped.
bool Animator::FireEvents(const AnimationClip& clip, double from, double to) {
    if (clip.events.empty()) return true;
    const uint64_t entry = entered;
    const Handle<Animator> self(this);
    auto fire = [&](const ClipEvent& e) {
        Dispatch(e);
        // The handle is tested first, because the members can be read only while the animator
        // exists.
        return self && entered == entry && isActiveAndEnabled();
    };
    const double length = clip.length;
    if (!clip.loop || length <= 0) {
        for (const ClipEvent& e : clip.events) {
            // The start counts and the end does not, so an event at 0.5 fires in the step from 0.5
            // to 0.6, not also in the one from 0.4 to 0.5.
            if (from <= e.time && e.time < to && !fire(e)) return false;
        }
        return true;
    }
    double firstLoop = std::floor(from / length);
    const double lastLoop = std::floor(to / length);
    firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerStep);
    for (double k = firstLoop; k <= lastLoop; ++k) {
        for (const ClipEvent& e : clip.events) {
            // With length 1 and an event at 0.2, a step from 0.9 to 2.3 covers passes 0 to 2 and
            // fires at 1.2 and 2.2.
            const double at = k * length + e.time;
            if (from <= at && at < to && !fire(e)) return false;
        }
    }
    return true;
}

void Animator::Dispatch(const ClipEvent& e) {
    // Handlers may add or destroy components: walk a snapshot by handle.
    std::vector<Handle<Component>> receivers;
    for (const auto& c : gameObject()->Components()) {
        if (dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
    }
    bool taken = false;
    for (const Handle<Component>& h : receivers) {
        Component* c = h.Get();
        if (!c) continue;
        auto* r = dynamic_cast<AnimationEventReceiver*>(c);
        // The call stands before the ||, so later receivers get the event even when an earlier one
        // took it.
        Application::Guard("animation event", [&] { taken = r->ReceiveAnimationEvent(e.function, e.intParameter) || taken; });
    }
    if (!taken) Log::Warning("'{}' animation event '{}' has no receiver", name(), e.function);
}

Animator::Parameter* Animator::FindParameter(std::string_view pname, AnimatorParameter::Type type, const char* op) {
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->FindParameter(pname, type, op));
}

const Animator::Parameter* Animator::FindParameter(std::string_view pname, AnimatorParameter::Type type,
                                                   const char* op) const {
    for (const Parameter& p : parameters) {
        if (p.declared->name != pname) continue;
        // The bool calls also accept a trigger, but the trigger calls do not accept a bool.
        const bool boolLike = type == AnimatorParameter::Type::BOOL && p.declared->type == AnimatorParameter::Type::TRIGGER;
        if (p.declared->type == type || boolLike) return &p;
        Log::Warning("Animator on '{}': {} on '{}', which is a {} parameter", name(), op, pname, TypeName(p.declared->type));
        return nullptr;
    }
    Log::Warning("Animator on '{}': parameter '{}' does not exist", name(), pname);
    return nullptr;
}

void Animator::SetFloat(std::string_view n, float value) {
    if (Parameter* p = FindParameter(n, AnimatorParameter::Type::FLOAT, "SetFloat")) p->f = value;
}
void Animator::SetInteger(std::string_view n, int value) {
    if (Parameter* p = FindParameter(n, AnimatorParameter::Type::INT, "SetInteger")) p->i = value;
}
void Animator::SetBool(std::string_view n, bool value) {
    if (Parameter* p = FindParameter(n, AnimatorParameter::Type::BOOL, "SetBool")) p->b = value;
}
void Animator::SetTrigger(std::string_view n) {
    // The trigger stays set until ResetTrigger, SetBool with false or a rebind.
    if (Parameter* p = FindParameter(n, AnimatorParameter::Type::TRIGGER, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (Parameter* p = FindParameter(n, AnimatorParameter::Type::TRIGGER, "ResetTrigger")) p->b = false;
}
float Animator::GetFloat(std::string_view n) const {
    const Parameter* p = FindParameter(n, AnimatorParameter::Type::FLOAT, "GetFloat");
    return p ? p->f : 0.0f;
}
int Animator::GetInteger(std::string_view n) const {
    const Parameter* p = FindParameter(n, AnimatorParameter::Type::INT, "GetInteger");
    return p ? p->i : 0;
}
bool Animator::GetBool(std::string_view n) const {
    const Parameter* p = FindParameter(n, AnimatorParameter::Type::BOOL, "GetBool");
    return p && p->b;
}

}  // namespace engine
