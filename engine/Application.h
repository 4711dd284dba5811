#pragma once
#include "engine/FrameCallback.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Time.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class AnimationSystem;
class AudioSystem;
class Component;
class Content;
class GameObject;
class PhysicsWorld;
class RenderSystem;
class Templates;
class UISystem;
struct SceneState;

// The running engine: the object registry's users, the frame loop, the scenes and the systems.
// One application is current at a time; destroying it destroys every object it holds.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    // One frame; see Frame() in Application.cpp for the order of everything in it.
    void Frame();
    void RunFrames(int64_t frames);
    // Runs frames until this much unscaled time has passed.
    void RunSeconds(double unscaledSeconds);
    // Runs frames until the condition holds or the unscaled time limit passes; answers whether it held.
    bool RunUntil(const std::function<bool()>& condition, double maxUnscaledSeconds);

    // Notices delivered to every active and enabled component.
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void Quit();
    bool quitRequested() const { return quitting; }

    PhysicsWorld& physics() { return *physicsWorld; }
    AnimationSystem& animation() { return *animationSystem; }
    AudioSystem& audio() { return *audioSystem; }
    RenderSystem& render() { return *renderSystem; }
    UISystem& ui() { return *uiSystem; }
    // The content data of the resource tree (loaded at start when a resource root is set) and the
    // templates built from it and from code.
    Content& content() { return *contentStore; }
    Templates& templates() { return *templateRegistry; }

    // Engine-internal hooks used by GameObject, Component and Routine.
    void OnComponentAttached(Component* c);
    void OnComponentDestroyed(Component* c);
    // The layers the object's takers act on (leaving aside one going), and what they newly take
    // paired.
    void RetakeTriggerLayers(GameObject* o, const Component* leaving);
    void RequestStart(Component* c);
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    bool RoutineRunning(RoutineHandle handle) const;
    void StopRoutines(Component* owner);
    void ScheduleDestroy(GameObject* object, Time::Ticks delay);
    void ScheduleDestroy(Component* component);
    static void SetActiveInHierarchy(GameObject* object, bool active);
    // OnEnable (after Awake, once) for a component whose object has become active.
    static void NotifyActivated(Component* c);
    // OnDisable if OnEnable ran.
    static void NotifyDisable(Component* c);
    void Dispose(GameObject* object);  // memory released at the end of the frame
    void Dispose(std::unique_ptr<Component> component);
    // Runs a component callback at the exception boundary.
    static void Invoke(Component* c, void (Component::*callback)());
    // Runs f at the exception boundary. A report names it by `where`: a text, or what makes the
    // text, called only for a report.
    template <typename Where, typename F>
    static void Guard(const Where& where, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Log::Caught(Named(where), e.what());
        } catch (...) {
            Log::Caught(Named(where), "unknown exception");
        }
    }
    // Calls each of a list that a call may change, through a copy at the boundary; a single one is
    // copied alone, without a list of its own.
    template <typename T, typename Call>
    static void GuardEach(const char* where, const std::vector<T>& list, Call&& call) {
        if (list.size() == 1) {
            const T only = list.front();
            Guard(where, [&] { call(only); });
            return;
        }
        const std::vector<T> copy = list;
        for (const T& each : copy) Guard(where, [&] { call(each); });
    }

    SceneState& sceneState() { return *scene; }
    std::vector<GameObject*>& roots() { return rootObjects; }

private:
    template <typename Where>
    static auto Named(const Where& where) {
        if constexpr (std::is_invocable_v<const Where&>) {
            return where();
        } else {
            return where;
        }
    }

    struct Routines;
    void FixedStep();
    void SaveSettings();
    // A notice to every active and enabled component, started or not.
    template <typename F>
    void Broadcast(const char* where, F&& notice);
    void RunPendingStarts();
    void ForEachComponent(FrameCallback which, void (Component::*callback)());
    void JoinFrameLists(Component* c);
    void LeaveFrameLists(Component* c);
    static void CountMessageTakers(const Component* c, int by);  // by +1 or -1 in its object's counts
    void MergeJoining(size_t which);
    void EndOfFrame();

    std::unique_ptr<PhysicsWorld> physicsWorld;
    std::unique_ptr<AnimationSystem> animationSystem;
    std::unique_ptr<AudioSystem> audioSystem;
    std::unique_ptr<RenderSystem> renderSystem;
    std::unique_ptr<UISystem> uiSystem;
    std::unique_ptr<Content> contentStore;
    std::unique_ptr<Templates> templateRegistry;  // reads contentStore
    std::unique_ptr<Routines> routines;
    std::unique_ptr<SceneState> scene;

    // No hole in a list: its compaction at the end of a frame starts at the first hole, or not at all.
    static constexpr size_t kNoHole = SIZE_MAX;
    std::vector<Component*> updateList;  // creation order; holes are compacted at the end of a frame
    size_t firstUpdateHole = kNoHole;
    // Per frame callback, the switched-on components whose type has it, in creation order, beside
    // their creation numbers (kept for holes too); holes as above. Components switched on wait in
    // joining until the next merge, which keeps the order (and moves a hole only further back, so
    // that the first one noted is never past the first one there).
    std::array<std::vector<Component*>, kFrameCallbackCount> frameLists;
    std::array<std::vector<uint64_t>, kFrameCallbackCount> frameOrders;
    std::array<size_t, kFrameCallbackCount> firstFrameHole{kNoHole, kNoHole, kNoHole};
    std::array<std::vector<Component*>, kFrameCallbackCount> joining;
    // The pass over a frame list under way: its place, and the last creation number it visits.
    struct FramePass {
        bool running = false;
        size_t index = 0;
        uint64_t last = 0;
    };
    std::array<FramePass, kFrameCallbackCount> passes;
    uint64_t createdComponents = 0;
    std::vector<Component*> pendingStart;
    std::vector<GameObject*> rootObjects;
    struct DelayedDestroy {
        ObjectId object;
        Time::Ticks at;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<ObjectId> deferredDestroys;  // game objects and components alike
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::vector<std::unique_ptr<Component>> componentGraveyard;
    bool quitting = false;
};

}  // namespace engine
