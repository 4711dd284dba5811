/*
 * Builds, switches and takes apart the scene tree, and runs the component callbacks each change
 * owes. Roots are held in the Application's list and children in their parent's transform, and
 * each object caches whether it is active in the hierarchy. SetActive and Reparent make their
 * change first, then have RefreshActivation update those caches and send the callbacks. Destroy
 * only schedules; DestroyImmediate runs the callbacks at once, cuts the subtree out and hands it
 * to the Application.
 */
#include "engine/GameObject.h"

#include "engine/Application.h"
#include "engine/Assert.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

// Needs a current Application. The destructor asks Application::Current() itself instead, so an
// object can still be freed when there is none.
Application& App() {
    Application* app = Application::Current();
    RS_ASSERT(app != nullptr);
    return *app;
}

// Lists parents before their children, an order RefreshActivation depends on. Callers then walk
// the list and not the tree, so a callback that moves objects doesn't disturb the walk.
void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->transform().Children()) CollectSubtree(child->gameObject(), out);
}

bool HoldsUI(const GameObject* object) {
    for (const auto& c : object->Components()) {
        if (detail::ComponentAs<const UIBehaviour>(c.get())) return true;
    }
    for (const Transform* child : object->transform().Children()) {
        if (HoldsUI(child->gameObject())) return true;
    }
    return false;
}

// Recomputes active-in-hierarchy below object and runs the callbacks the change owes, parents first.
void RefreshActivation(GameObject* object);

// Objects leaving the active hierarchy: their routines end and OnDisable is paid where owed.
void StopAndDisable(const std::vector<GameObject*>& objects) {
    Application& app = App();
    for (GameObject* o : objects) {
        // By index, with the size read again each turn: OnDisable may add a component, and the
        // vector's growth would invalidate an iterator.
        for (size_t i = 0; i < o->Components().size(); ++i) {
            Component* c = o->Components()[i].get();
            if (c->IsDestroyed()) continue;
            app.StopRoutines(c);
            Application::NotifyDisable(c);
        }
    }
}

}  // namespace

GameObject::GameObject(std::string name_) : name(std::move(name_)) {}

GameObject::~GameObject() {
    // Anything added while the object was being destroyed had no callbacks run; it still must
    // leave the frame's lists before its memory goes.
    if (Application* app = Application::Current()) {
        for (auto& c : components) {
            if (!c->IsDestroyed()) app->OnComponentDestroyed(c.get());
        }
    }
    // Children go with their parent.
    for (Transform* child : transformData.children) {
        child->parentTransform = nullptr;
        delete child->owner;
    }
}

GameObject* GameObject::Create(std::string name, GameObject* parent, bool active) {
    Application& app = App();
    auto* object = new GameObject(std::move(name));
    object->activeSelfFlag = active;
    object->sceneIndex = app.sceneState().loadCount;
    if (parent) {
        object->transformData.parentTransform = &parent->transformData;
        parent->transformData.children.push_back(&object->transformData);
        // Asking for an active object under an inactive parent gives activeSelf true and
        // activeInHierarchy false. No callbacks are owed yet, as there are no components.
        object->activeInHierarchyFlag = active && parent->activeInHierarchyFlag;
    } else {
        app.roots().push_back(object);
        object->activeInHierarchyFlag = active;
    }
    return object;
}

GameObject* GameObject::parent() const {
    const Transform* p = transformData.parent();
    return p ? p->gameObject() : nullptr;
}

bool GameObject::IsGone(const Component* c) { return c->IsDestroyed(); }

const std::string& GameObject::SceneName() const {
    static const std::string kSurvivors = "DontDestroyOnLoad";
    const GameObject* root = this;
    while (root->parent()) root = root->parent();
    // Only the root's index counts, so a child's own may be out of date. 0 is the mark
    // DontDestroyOnLoad sets.
    return root->sceneIndex == 0 ? kSurvivors : App().sceneState().active;
}

void GameObject::SetActive(bool active) {
    if (IsDestroyed() || activeSelfFlag == active) {
        activeSelfFlag = active;
        return;
    }
    activeSelfFlag = active;
    transformData.MarkChanged();
    RefreshActivation(this);
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t frameCallbacks, uint32_t triggerLayers,
                        uint32_t typeNumber) {
    Component* c = component.get();
    c->owner = this;
    c->frameCallbacks = frameCallbacks;
    c->triggerLayers = triggerLayers;
    c->typeNumber = typeNumber;
    // Stored in the object before any callback runs, so that code run on activation can already
    // find the component with GetComponent. On an inactive object NotifyActivated waits for
    // RefreshActivation.
    components.push_back(std::move(component));
    Application& app = App();
    app.OnComponentAttached(c);
    if (!activeInHierarchyFlag || IsDestroyed()) return;
    Application::NotifyActivated(c);
}

void GameObject::Reparent(GameObject* object, const std::function<void()>& change) {
    auto& roots = App().roots();
    const bool wasRoot = object->parent() == nullptr;
    change();
    const bool isRoot = object->parent() == nullptr;
    // The object's place before and after the change keeps the root list right. A child that
    // becomes a root is added and joins the current scene, with index 3 when loadCount is 3, even
    // if its old root was a survivor with 0.
    if (wasRoot && !isRoot) {
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    } else if (!wasRoot && isRoot) {
        roots.push_back(object);
        object->sceneIndex = App().sceneState().loadCount;
    }
    // Widgets moved out from under a panel draw in another one's batches now: both rebuild.
    if (HoldsUI(object)) App().ui().MarkChanged();
    RefreshActivation(object);
}

namespace {

// The lists of a refresh, kept for the next one at the same depth (a callback may switch other
// objects on or off inside a refresh), so that switching a pooled object costs no allocation.
struct ActivationLists {
    std::vector<GameObject*> subtree, activated, deactivated;
};

void RefreshActivation(GameObject* object) {
    // Held by pointer so that a nested refresh, which may lengthen byDepth, leaves the outer one's
    // `lists` reference valid.
    static std::vector<std::unique_ptr<ActivationLists>> byDepth;
    static size_t depth = 0;
    if (depth == byDepth.size()) byDepth.push_back(std::make_unique<ActivationLists>());
    ActivationLists& lists = *byDepth[depth];
    // Raises the depth while this refresh runs, so that one started by a callback takes the next
    // lists, and lowers it on every way out, exceptions included.
    struct Nest {
        size_t& depth;
        explicit Nest(size_t& d) : depth(d) { ++depth; }
        ~Nest() { --depth; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;
    } nest(depth);
    std::vector<GameObject*>& subtree = lists.subtree;
    std::vector<GameObject*>& activated = lists.activated;
    std::vector<GameObject*>& deactivated = lists.deactivated;
    subtree.clear();
    activated.clear();
    deactivated.clear();
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        const GameObject* p = o->parent();
        // The parent comes earlier in the list, so its flag is already the new one. With A above B
        // above C and B switched off itself, turning A on changes A alone: B stays off, and C
        // reads B's flag and stays off too.
        const bool now = o->activeSelf() && (p == nullptr || p->activeInHierarchy());
        if (now == o->activeInHierarchy()) continue;
        Application::SetActiveInHierarchy(o, now);
        (now ? activated : deactivated).push_back(o);
    }
    // Every flag is settled before the first callback runs, so callbacks see the finished state of
    // the subtree.
    StopAndDisable(deactivated);
    for (GameObject* o : activated) {
        for (size_t i = 0; i < o->Components().size(); ++i) {
            // An earlier callback may have switched the object off or destroyed it; its remaining
            // components are then not activated.
            if (o->IsDestroyed() || !o->activeInHierarchy()) break;
            Application::NotifyActivated(o->Components()[i].get());
        }
    }
}

}  // namespace

void GameObject::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    Application& app = App();
    // A delayed request doesn't set pendingDestroy, so a later Destroy without delay still goes
    // through.
    if (delaySeconds > 0) {
        app.ScheduleDestroy(object, Time::FromSeconds(delaySeconds));
        return;
    }
    if (object->pendingDestroy) return;
    object->pendingDestroy = true;
    app.ScheduleDestroy(object, 0);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    App().ScheduleDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object || object->IsDestroyed() || object->destroying) return;
    Application& app = App();
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // Callbacks below may ask to destroy any of these again (an exit handler, say).
    for (GameObject* o : subtree) o->destroying = true;
    StopAndDisable(subtree);
    for (GameObject* o : subtree) {
        if (o->IsDestroyed()) continue;
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (c->IsDestroyed()) continue;
            c->destroying = true;
            if (c->awoken) Application::Invoke(c, &Component::OnDestroy);
            app.StopRoutines(c);  // OnDestroy may have started one
            app.OnComponentDestroyed(c);
        }
        o->Unregister();
        Application::SetActiveInHierarchy(o, false);
    }
    // Cut the subtree out; its memory goes at the end of the frame.
    if (object->parent()) {
        object->transformData.Detach();
    } else {
        auto& roots = app.roots();
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    }
    // Only the top object is handed over: its descendants are still linked below it, and its
    // destructor deletes them.
    app.Dispose(object);
}

void GameObject::DestroyImmediate(Component* component) {
    if (!component || component->IsDestroyed() || component->destroying) return;
    component->destroying = true;
    Application& app = App();
    GameObject* o = component->owner;
    app.StopRoutines(component);
    Application::NotifyDisable(component);
    if (component->awoken) Application::Invoke(component, &Component::OnDestroy);
    // A second time, since OnDisable or OnDestroy may have started a routine.
    app.StopRoutines(component);
    app.OnComponentDestroyed(component);
    // Looked up only now, since the callbacks may have added or removed components and so shifted
    // its place.
    auto it = std::find_if(o->components.begin(), o->components.end(),
                           [&](const auto& c) { return c.get() == component; });
    if (it != o->components.end()) {
        // Moved out before the erase, so that the Application, not the erase, decides when the
        // memory goes.
        app.Dispose(std::move(*it));
        o->components.erase(it);
    }
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    root->sceneIndex = 0;
}

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* root : App().roots()) {
        std::vector<GameObject*> subtree;
        CollectSubtree(root, subtree);
        for (GameObject* o : subtree) {
            if (o->activeInHierarchy() && !o->IsDestroyed() && o->name == name) return o;
        }
    }
    return nullptr;
}

}  // namespace engine
