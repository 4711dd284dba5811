#pragma once
#include "engine/FrameCallback.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

namespace detail {
// The per-step and per-frame callbacks a component type overrides (FrameCallback bits); defined
// with Component.
template <typename T>
constexpr uint8_t FrameCallbacksOf();
// The layers a component type's trigger messages act on; defined with Component.
template <typename T>
constexpr uint32_t TriggerLayersOf();
// The number a component type is known by, from 1, given on its first AddComponent.
uint32_t NewComponentTypeNumber();
template <typename T>
uint32_t ComponentTypeNumber() {
    static const uint32_t number = NewComponentTypeNumber();
    return number;
}
// The component as a T, or nullptr; defined with Component.
template <typename T>
T* ComponentAs(Component* c);
}  // namespace detail

// A scene object: name, tag, layer, active flag, transform and components.
class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // Created in the active scene under parent (or as a root). An object created inactive gets no
    // Awake until it is first active in the hierarchy.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr, bool active = true);

    Transform& transform() { return transformData; }
    const Transform& transform() const { return transformData; }
    GameObject* parent() const;

    void SetActive(bool active);
    bool activeSelf() const { return activeSelfFlag; }
    bool activeInHierarchy() const { return activeInHierarchyFlag; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned), detail::FrameCallbacksOf<T>(), detail::TriggerLayersOf<T>(), detail::ComponentTypeNumber<T>());
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* t = detail::ComponentAs<T>(c.get()); t && !IsGone(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&out](T* t) { out.push_back(t); });
        return out;
    }
    // f(T*) for each of them in GetComponents' order, without making the list.
    template <typename T, typename F>
    void ForEachComponent(F&& f) const {
        for (const auto& c : components) {
            if (auto* t = detail::ComponentAs<T>(c.get()); t && !IsGone(c.get())) f(t);
        }
    }
    // Self first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transformData; t; t = t->parent()) {
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    // Self first, then children depth first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchyFlag) return nullptr;
        if (T* c = GetComponent<T>()) return c;
        for (const Transform* child : transformData.Children()) {
            if (T* c = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return c;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachComponentInChildren<T>([&out](T* t) { out.push_back(t); }, includeInactive);
        return out;
    }
    // f(T*) for each of them in GetComponentsInChildren's order, without making the list; f must
    // leave the tree as it is.
    template <typename T, typename F>
    void ForEachComponentInChildren(F&& f, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchyFlag) return;
        ForEachComponent<T>(f);
        for (const Transform* child : transformData.Children()) {
            child->gameObject()->ForEachComponentInChildren<T>(f, includeInactive);
        }
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Its components not destroyed whose type has a trigger message: Box2D asks at every pair it
    // considers.
    int triggerTakers() const { return triggerTakerCount; }
    // Of its components not destroyed, those whose type has that physics message: most pairs'
    // stays reach nobody, and this tells so without a look at each component.
    int takers(StayCallback stay) const { return messageTakerCounts[stay - kFirstMessage]; }
    int takers(TriggerCallback trigger) const { return messageTakerCounts[trigger - kFirstMessage]; }
    // The layers some one of them acts on (Component::TriggerLayers).
    uint32_t triggerLayers() const { return triggerLayerBits; }

    // Which scene the object belongs to (its root's); survivors of scene changes answer "DontDestroyOnLoad".
    const std::string& SceneName() const;

    // Destruction takes effect at the end of the frame; delaySeconds counts scaled time.
    static void Destroy(GameObject* object, float delaySeconds = 0);
    static void Destroy(Component* component);
    // Runs the object's and its children's OnDisable and OnDestroy now; handles test as gone at once.
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);
    // Keeps the object's root alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    // The first active object with this name, or nullptr.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

private:
    friend class Application;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name_);

    static bool IsGone(const Component* c);
    // `frameCallbacks`: which of FixedUpdate, Update, LateUpdate and the physics stays the
    // component's type overrides;
    // `triggerLayers`: the layers its type's trigger messages act on;
    // `typeNumber`: its type's ComponentTypeNumber.
    void Attach(std::unique_ptr<Component> component, uint8_t frameCallbacks, uint32_t triggerLayers, uint32_t typeNumber);
    // Runs a hierarchy change and then the activation callbacks it causes.
    static void Reparent(GameObject* object, const std::function<void()>& change);

    Transform transformData{this};
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelfFlag = true;
    bool activeInHierarchyFlag = false;
    bool pendingDestroy = false;
    bool destroying = false;  // its OnDisable / OnDestroy are running: a second destroy is a no-op
    int sceneIndex = 0;
    int triggerTakerCount = 0;
    // By StayCallback and TriggerCallback, which number the physics messages from the trigger stay on.
    static constexpr int kFirstMessage = kTriggerStayCallback;
    std::array<int, kTriggerExitCallback - kFirstMessage + 1> messageTakerCounts{};
    uint32_t triggerLayerBits = 0;
};

}  // namespace engine
