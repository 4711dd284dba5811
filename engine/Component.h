#pragma once
#include "engine/FrameCallback.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Collider2D;
struct Collision2D;

// Behaviour attached to a game object. Callbacks arrive in engine order: Awake when the object is
// first active in the hierarchy, OnEnable / OnDisable at each activation change, Start once before
// the first FixedUpdate or Update, then FixedUpdate per physics step, Update and LateUpdate per frame,
// and OnDestroy. An exception escaping a callback is logged and the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform& transform() const { return owner->transform(); }
    const std::string& name() const { return owner->name; }

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledFlag && owner->activeInHierarchy() && !IsDestroyed(); }
    // The component's place among all components ever attached.
    uint64_t creationOrderNumber() const { return creationOrder; }
    // Whether the component's type has that stay (one that has not would do nothing with it).
    bool Takes(StayCallback stay) const { return ((frameCallbacks >> stay) & 1u) != 0; }
    bool Takes(TriggerCallback trigger) const { return ((frameCallbacks >> trigger) & 1u) != 0; }
    // Whether the type has any of the trigger messages.
    bool TakesTriggers() const { return (frameCallbacks & kTriggerCallbackBits) != 0; }
    // The layers (bit n for layer n) of the colliders its trigger messages can act on: Box2D keeps
    // no pair with a trigger that no taker on either side acts on. Every layer unless its type or
    // the component itself says fewer.
    uint32_t TriggerLayers() const { return triggerLayers; }

    template <typename T>
    T* GetComponent() const { return owner->GetComponent<T>(); }
    template <typename T>
    T* GetComponentInParent() const { return owner->GetComponentInParent<T>(); }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return owner->GetComponentInChildren<T>(includeInactive);
    }

    // Runs the routine at once up to its first wait. A routine belongs to this component and ends
    // when the object is deactivated or destroyed (disabling the component does not end it); one
    // started on an inactive object does not start.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;
    // The layers its trigger messages act on, answered from its own checks once it knows what it
    // serves. Layers it adds are paired as a late taker's would be; those it drops keep the pairs
    // under way.
    void ActOnLayers(uint32_t layers);

private:
    friend class Application;
    friend class GameObject;
    GameObject* owner = nullptr;
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool enableNotified = false;  // OnEnable ran and OnDisable is owed
    bool destroying = false;
    int updateSlot = -1;
    // Bit per FrameCallback, StayCallback and TriggerCallback the type overrides, and whether the
    // component is on each of the frame loop's lists, waiting to join it, or off it.
    uint8_t frameCallbacks = 0;
    uint32_t triggerLayers = ~0u;
    enum class FrameListing : uint8_t { Off, Joining, Listed };
    std::array<FrameListing, kFrameCallbackCount> frameListing{};
    uint64_t creationOrder = 0;
    int routineCount = 0;
    uint32_t typeNumber = 0;  // detail::ComponentTypeNumber of its own type

    template <typename T>
    friend T* detail::ComponentAs(Component* c);
};

namespace detail {
// The frame loop and the physics stays only visit components whose type declares the callback
// somewhere below Component, and triggers meet in Box2D only where an object has a trigger
// message: `&T::Update` names the class that last declared it.
template <typename T>
constexpr uint8_t FrameCallbacksOf() {
    using Callback = void (Component::*)();
    uint8_t bits = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Callback>) bits |= 1u << kFixedUpdateCallback;
    if constexpr (!std::is_same_v<decltype(&T::Update), Callback>) bits |= 1u << kUpdateCallback;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Callback>) bits |= 1u << kLateUpdateCallback;
    using Trigger = void (Component::*)(Collider2D*);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger>) bits |= 1u << kTriggerEnterCallback;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay2D), Trigger>) bits |= 1u << kTriggerStayCallback;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger>) bits |= 1u << kTriggerExitCallback;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay2D), void (Component::*)(const Collision2D&)>) {
        bits |= 1u << kCollisionStayCallback;
    }
    return bits;
}

// A type whose trigger messages act only on some layers says so in a `kTriggerLayers` of its own.
template <typename T>
constexpr uint32_t TriggerLayersOf() {
    if constexpr (requires { T::kTriggerLayers; }) {
        return T::kTriggerLayers;
    } else {
        return ~0u;
    }
}

// A dynamic_cast walks the type's bases comparing their names, the dearest part of a component
// lookup: each component type's answer for T (not a T, or where its T part lies) is learnt from
// one cast and read back after. Scene objects belong to the main thread, as do these tables.
template <typename T>
T* ComponentAs(Component* c) {
    constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNotOne = PTRDIFF_MIN + 1;
    static std::vector<std::ptrdiff_t> offsets;  // by type number
    const uint32_t type = c->typeNumber;
    if (type == 0) return dynamic_cast<T*>(c);
    if (type >= offsets.size()) offsets.resize(type + 1, kUnknown);
    std::ptrdiff_t& offset = offsets[type];
    if (offset == kUnknown) {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotOne;
        return t;
    }
    if (offset == kNotOne) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}
}  // namespace detail

}  // namespace engine
