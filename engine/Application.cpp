/*
 * Owns the engine's systems and drives them in one fixed order each frame: clock and input,
 * physics steps to catch up, starts, Update, due routines, LateUpdate, the systems' ticks,
 * rendering and clean-up. Callbacks may add, switch or destroy components at nearly any point, so
 * the lists are not shortened while they are walked. A component that leaves becomes a null hole,
 * a newcomer waits in a joining list until it is merged by creation order, and EndOfFrame closes
 * the holes and frees the memory. Routines live in reused slots, and a handle names a slot
 * together with its generation.
 */
#include "engine/Application.h"

#include "engine/Assert.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Growth.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Resources.h"
#include "engine/RoutineTask.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/BuiltinComponents.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {

// Set by the constructor and cleared at the end of the destructor, so it is null whenever no
// application exists.
Application* gCurrent = nullptr;

}  // namespace

uint64_t& detail::RoutineTask::FixedStepCounter() {
    static uint64_t counter = 0;
    return counter;
}

// The routine scheduler: tasks in start order, resumed once a frame after Update (and after each
// physics step for fixed-step waits).
struct Application::Routines {
    // Each task is allocated on its own, so its address holds when this vector grows; the order
    // list and the routine's promise both keep raw pointers to it.
    std::vector<std::unique_ptr<detail::RoutineTask>> slots = [] {
        std::vector<std::unique_ptr<detail::RoutineTask>> v;
        v.push_back(nullptr);  // index 0 names no routine
        return v;
    }();
    std::vector<uint32_t> freeSlots;
    // Finished tasks stay here until Compact, and only there is their slot freed. A slot is
    // therefore not reused while this list still points at its old task.
    std::vector<detail::RoutineTask*> order;

    detail::RoutineTask* Allocate() {
        uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back(std::make_unique<detail::RoutineTask>());
        }
        detail::RoutineTask* t = slots[index].get();
        // The generation outlives the reset. If a handle {3, 4} names a routine that ends, slot 3
        // moves on to generation 5, and Find no longer matches the old handle with the slot's next
        // routine.
        const uint32_t generation = t->generation;
        *t = detail::RoutineTask{};
        t->index = index;
        t->generation = generation;
        order.push_back(t);
        return t;
    }

    detail::RoutineTask* Find(RoutineHandle h) {
        if (h.index == 0 || h.index >= slots.size()) return nullptr;
        detail::RoutineTask* t = slots[h.index].get();
        return t->generation == h.generation && !t->done ? t : nullptr;
    }

    // Ends a task once; a second call does nothing. It destroys the coroutine's frame, so it must
    // not be called while that coroutine is executing. The callers mark such a task stopped, and
    // Run finishes it after it has suspended.
    static void Finish(detail::RoutineTask* t) {
        if (t->done) return;
        t->done = true;
        ++t->generation;  // handles to it are now harmless
        if (t->owner) --t->owner->routineCount;
        if (t->root) {
            t->root.destroy();
            t->root = {};
        }
        // What the last wait's condition holds goes with the routine, not when the slot is next
        // taken or the application closes, after the objects it may point at; a condition that
        // stopped its own routine goes once it has returned.
        if (!t->checking) t->wait = {};
    }

    static void Run(detail::RoutineTask* t) {
        t->running = true;
        t->leaf.resume();
        t->running = false;
        // The resumed part may be done while the routine as a whole is not, so the end is judged
        // by the root.
        if (t->stopped || t->failed || t->root.done()) Finish(t);
    }

    // A timed wait ends at the first frame whose clock has reached its end, give or take a hundredth
    // of that frame's length: the float seconds a wait is given are off from the tick clock by a few
    // ticks (1/60 s is 16,666,668 ticks as a float, a frame 16,666,666 or 16,666,667), and without
    // the margin a wait of n frame lengths would often end a frame late.
    static bool Reached(Time::Ticks now, Time::Ticks end, Time::Ticks frameLength) {
        // With a frame of 16,666,667 ticks the margin is 166,666: an end 2 ticks ahead counts as
        // reached, one half a frame ahead does not.
        return now + frameLength / kWaitMarginDivisor >= end;
    }
    static constexpr Time::Ticks kWaitMarginDivisor = 100;

    // Each kind of wait belongs to one phase: fixed-step waits are due only after a physics step,
    // the others only in the frame's own pass. Most kinds also need a later frame than the one
    // they keep, whereas FrameCount is due on the kept frame itself.
    static bool Due(const detail::RoutineTask* t, bool fixedPhase) {
        const detail::Wait& w = t->wait;
        if (w.kind == detail::WaitKind::FixedStep) {
            return fixedPhase && detail::RoutineTask::FixedStepCounter() > t->waitFixedStep;
        }
        if (fixedPhase) return false;
        const int64_t frame = Time::frameCount();
        switch (w.kind) {
            case detail::WaitKind::NextFrame: return frame > w.frame;
            case detail::WaitKind::ScaledUntil:
                return frame > w.frame && Reached(Time::TimeTicks(), w.until, Time::DeltaTicks());
            case detail::WaitKind::UnscaledUntil:
                return frame > w.frame && Reached(Time::UnscaledTicks(), w.until, Time::UnscaledDeltaTicks());
            case detail::WaitKind::FrameCount: return frame >= w.frame;
            // The frame test comes first, so the condition is not called before a later frame. An
            // empty condition counts as met.
            case detail::WaitKind::Condition: return frame > w.frame && (!w.condition || w.condition());
            case detail::WaitKind::FixedStep: break;
        }
        return false;
    }

    void ResumeDue(bool fixedPhase) {
        const size_t n = order.size();  // routines started during the pass wait for the next one
        for (size_t i = 0; i < n; ++i) {
            detail::RoutineTask* t = order[i];
            // A task can be running here if its own code led to this pass; a coroutine that has
            // not suspended must not be resumed.
            if (t->done || t->running) continue;
            bool due = false;
            t->checking = true;
            Guard("routine wait condition", [&] { due = Due(t, fixedPhase); });
            t->checking = false;
            // The condition stopped its own routine. Finish left the wait alone because the
            // condition was still executing, so it is released here.
            if (t->done) {
                t->wait = {};
            } else if (due) {
                Run(t);
            }
        }
        Compact();
    }

    void Compact() {
        // Partitioning, unlike std::remove_if, keeps the finished tasks readable at the tail,
        // where the next line takes their slot numbers. It is stable so that the others keep their
        // start order.
        auto keep = std::stable_partition(order.begin(), order.end(), [](auto* t) { return !t->done; });
        for (auto it = keep; it != order.end(); ++it) freeSlots.push_back((*it)->index);
        order.erase(keep, order.end());
    }
};

Application::Application()
    : physicsWorld(std::make_unique<PhysicsWorld>()),
      animationSystem(std::make_unique<AnimationSystem>()),
      audioSystem(std::make_unique<AudioSystem>()),
      renderSystem(std::make_unique<RenderSystem>()),
      uiSystem(std::make_unique<UISystem>()),
      contentStore(std::make_unique<Content>()),
      templateRegistry(std::make_unique<Templates>(*contentStore)),
      routines(std::make_unique<Routines>()),
      scene(std::make_unique<SceneState>()) {
    RS_ASSERT(gCurrent == nullptr);
    gCurrent = this;
    // The clock, input, step counter and main-thread queue are global, so a new application clears
    // what an earlier one in the same process left in them.
    Time::Reset();
    Input::Reset();
    detail::RoutineTask::FixedStepCounter() = 0;
    MainThreadQueue::Main().Clear();
    RegisterBuiltinComponents(templateRegistry->componentTypes());
    if (!Resources::Root().empty()) contentStore->LoadFolder("Content");
}

Application::~Application() {
    // Objects first: their components unregister from the systems as they go.
    while (!rootObjects.empty()) GameObject::DestroyImmediate(rootObjects.back());
    graveyard.clear();
    componentGraveyard.clear();
    for (auto* t : routines->order) Routines::Finish(t);
    MainThreadQueue::Main().Clear();
    // Cleared last, so that callbacks run by the destruction above still find the current
    // application.
    gCurrent = nullptr;
}

Application* Application::Current() { return gCurrent; }

// The whole frame, top to bottom.
void Application::Frame() {
    Time::BeginFrame();

    Input::BeginFrame();
    uiSystem->ProcessInput();

    const Time::Ticks step = Time::FixedStepTicks();
    // Runs as many steps as fit, and the remainder stays for a later frame. With a step of 20 ms,
    // a fixed clock at 0 and game time at 50 ms, two steps run and 10 ms remain. A short frame may
    // run none.
    while (Time::FixedTicks() + step <= Time::TimeTicks()) {
        Time::S().fixedTime += step;
        FixedStep();
    }

    // Needed even after the fixed steps: there may have been none, or their callbacks may have
    // switched on more components. Start has to come before the first Update.
    RunPendingStarts();
    ForEachComponent(kUpdateCallback, &Component::Update);
    routines->ResumeDue(false);
    ForEachComponent(kLateUpdateCallback, &Component::LateUpdate);

    animationSystem->Tick();
    audioSystem->Tick();
    uiSystem->LateTick();
    renderSystem->Render();

    EndOfFrame();

    MainThreadQueue::Main().Drain(Time::frameCount(), Time::ToSeconds(Time::UnscaledTicks()));
}

void Application::FixedStep() {
    Time::S().inFixedStep = true;
    RunPendingStarts();
    ForEachComponent(kFixedUpdateCallback, &Component::FixedUpdate);
    physicsWorld->Step(Time::FixedStepTicks());
    physicsWorld->DeliverCallbacks();
    // Raised before the routines resume, so a wait that kept 7 is due at 8 in this same step. A
    // wait begun during the pass keeps 8 and has to sit out until the next step.
    ++detail::RoutineTask::FixedStepCounter();
    routines->ResumeDue(true);
    Time::S().inFixedStep = false;
}

void Application::EndOfFrame() {
    const Time::Ticks now = Time::TimeTicks();
    // Delays run on game time, so they stand still while the time scale is 0. After an erase the
    // next entry has moved into place i, hence no increment.
    for (size_t i = 0; i < delayedDestroys.size();) {
        if (delayedDestroys[i].at <= now) {
            deferredDestroys.push_back(delayedDestroys[i].object);
            delayedDestroys.erase(delayedDestroys.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; those go too, in this frame.
    while (!deferredDestroys.empty()) {
        std::vector<ObjectId> batch;
        // Swapped out because OnDestroy may add to deferredDestroys while the batch is being
        // walked.
        batch.swap(deferredDestroys);
        for (const ObjectId id : batch) {
            // Looked up by id, since an earlier entry of the batch may already have taken this
            // object with it; a null result passes both casts and is skipped.
            Object* o = Object::Resolve(id);
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                GameObject::DestroyImmediate(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                GameObject::DestroyImmediate(c);
            }
        }
    }
    SceneManager::Process(*scene);
    // Before the memory of destroyed components goes: a joining one may be among them.
    for (size_t which = 0; which < kFrameCallbackCount; ++which) MergeJoining(which);
    // Destroyed objects keep their memory until this point, so raw pointers held by lists and
    // passes during the frame can still be asked whether they are destroyed.
    graveyard.clear();
    componentGraveyard.clear();
    // What stands before a list's first hole keeps its place.
    if (firstUpdateHole != kNoHole) {
        const auto from = updateList.begin() + static_cast<long>(firstUpdateHole);
        updateList.erase(std::remove(from, updateList.end(), nullptr), updateList.end());
        for (size_t i = firstUpdateHole; i < updateList.size(); ++i) updateList[i]->updateSlot = static_cast<int>(i);
        firstUpdateHole = kNoHole;
    }
    for (size_t which = 0; which < kFrameCallbackCount; ++which) {
        if (firstFrameHole[which] == kNoHole) continue;
        auto& list = frameLists[which];
        auto& orders = frameOrders[which];
        // The two arrays are closed up together, because LeaveFrameLists searches the orders to
        // find a place in the list. From A, hole, B, hole, C, the entry B moves to 1 and C to 2,
        // and both arrays shrink to 3.
        size_t kept = firstFrameHole[which];
        for (size_t i = kept; i < list.size(); ++i) {
            if (list[i] == nullptr) continue;
            list[kept] = list[i];
            orders[kept] = orders[i];
            ++kept;
        }
        list.resize(kept);
        orders.resize(kept);
        firstFrameHole[which] = kNoHole;
    }
}

void Application::RunFrames(int64_t frames) {
    for (int64_t i = 0; i < frames && !quitting; ++i) Frame();
}

void Application::RunSeconds(double unscaledSeconds) {
    // Measured in unscaled time, so it also ends while the game is paused with a time scale of 0.
    const Time::Ticks end = Time::UnscaledTicks() + Time::FromSeconds(unscaledSeconds);
    while (Time::UnscaledTicks() < end && !quitting) Frame();
}

bool Application::RunUntil(const std::function<bool()>& condition, double maxUnscaledSeconds) {
    const Time::Ticks end = Time::UnscaledTicks() + Time::FromSeconds(maxUnscaledSeconds);
    // The condition is tested before the time limit: if already true it costs no frame, and if the
    // last allowed frame makes it true that still counts as success.
    while (!condition()) {
        if (Time::UnscaledTicks() >= end || quitting) return false;
        Frame();
    }
    return true;
}

void Application::SendPause(bool paused) {
    Broadcast("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
    // A phone may end a paused app without another word: keep the settings it changed.
    if (paused) SaveSettings();
}

void Application::SendFocus(bool focused) {
    Broadcast("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Application::Quit() {
    if (quitting) return;
    // Sent before the settings are saved, so that changes made in these callbacks are saved too.
    Broadcast("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
    SaveSettings();
    quitting = true;
}

void Application::SaveSettings() {
    SettingsStore& settings = SettingsStore::Main();
    if (settings.HasUnsavedChanges()) settings.Save();
}

// Walks by index up to the size at the start, because a notice may attach components and make the
// list reallocate. Those newcomers are not told.
template <typename F>
void Application::Broadcast(const char* where, F&& notice) {
    const size_t n = updateList.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList[i];
        if (c && c->isActiveAndEnabled()) Guard(where, [&] { notice(c); });
    }
}

void Application::Invoke(Component* c, void (Component::*callback)()) {
    Guard("component callback", [&] { (c->*callback)(); });
}

void Application::ForEachComponent(FrameCallback which, void (Component::*callback)()) {
    MergeJoining(which);
    const auto& list = frameLists[which];
    const auto& orders = frameOrders[which];
    FramePass& pass = passes[which];
    // Components added now start later; one switched on now still comes in this pass if its place
    // is ahead.
    pass = {true, 0, createdComponents};
    // Orders rise along the list, so the first one above pass.last ends the pass. If 40 components
    // had been created at the start, number 41 is not called.
    for (; pass.index < list.size() && orders[pass.index] <= pass.last; ++pass.index) {
        Component* c = list[pass.index];
        // A component switched on during the pass but still without its Start is passed over, so
        // no frame callback precedes Start.
        if (c && c->started && c->isActiveAndEnabled()) Invoke(c, callback);
        if (!joining[which].empty()) MergeJoining(which);
    }
    pass.running = false;
}

void Application::JoinFrameLists(Component* c) {
    for (size_t which = 0; which < kFrameCallbackCount; ++which) {
        if ((c->frameCallbacks & (1u << which)) == 0 || c->frameListing[which] != Component::FrameListing::Off) continue;
        c->frameListing[which] = Component::FrameListing::Joining;
        joining[which].push_back(c);
    }
}

void Application::LeaveFrameLists(Component* c) {
    for (size_t which = 0; which < kFrameCallbackCount; ++which) {
        const Component::FrameListing listing = c->frameListing[which];
        c->frameListing[which] = Component::FrameListing::Off;
        // A joining component stays in the joining list; the merge passes it over.
        if (listing != Component::FrameListing::Listed) continue;
        auto& list = frameLists[which];
        const auto& orders = frameOrders[which];
        // A component that left and came back in one frame has a hole and a live entry with the
        // same order, so equal orders are scanned until the component itself is found.
        for (auto i = static_cast<size_t>(std::lower_bound(orders.begin(), orders.end(), c->creationOrder) - orders.begin());
             i < list.size() && orders[i] == c->creationOrder; ++i) {
            if (list[i] != c) continue;
            // Only the pointer is cleared. The order stays, which keeps the orders sorted for the
            // binary search.
            list[i] = nullptr;
            firstFrameHole[which] = std::min(firstFrameHole[which], i);
            break;
        }
    }
}

void Application::MergeJoining(size_t which) {
    auto& waiting = joining[which];
    if (waiting.empty()) return;
    std::vector<Component*> adds;
    for (Component* c : waiting) {
        // Passes over components that left while waiting. One that left and rejoined stands here
        // twice: its first entry makes it Listed and the second is skipped.
        if (c->frameListing[which] != Component::FrameListing::Joining) continue;
        c->frameListing[which] = Component::FrameListing::Listed;
        adds.push_back(c);
    }
    waiting.clear();
    if (adds.empty()) return;
    std::sort(adds.begin(), adds.end(), [](const Component* a, const Component* b) { return a->creationOrder < b->creationOrder; });
    auto& list = frameLists[which];
    auto& orders = frameOrders[which];
    FramePass& pass = passes[which];
    // Merged from the back, so what stands before the first newcomer stays where it is.
    size_t from = list.size();
    size_t added = adds.size();
    size_t to = from + added;
    list.resize(to);
    orders.resize(to);
    // A running pass must stay on the component it is calling, although entries shift. With orders
    // 10, 20, 30 and the pass at 20, merging 15 and 25 gives 10, 15, 20, 25, 30 and moves the
    // index from 1 to 2. In this pass 25 is still ahead and 15 has been missed.
    size_t current = pass.index;
    while (added > 0) {
        --to;
        if (from > 0 && orders[from - 1] > adds[added - 1]->creationOrder) {
            --from;
            list[to] = list[from];
            orders[to] = orders[from];
            if (pass.running && from == pass.index) current = to;
        } else {
            --added;
            list[to] = adds[added];
            orders[to] = adds[added]->creationOrder;
        }
    }
    pass.index = current;
}

void Application::RunPendingStarts() {
    // A Start may add components; they start in this pass too, within bounds.
    for (int round = 0; round < 8 && !pendingStart.empty(); ++round) {
        std::vector<Component*> batch;
        batch.swap(pendingStart);
        for (Component* c : batch) {
            // An inactive component is dropped here without loss, as NotifyActivated asks for its
            // Start again when it is next switched on.
            if (c->IsDestroyed() || c->started || !c->isActiveAndEnabled()) continue;
            // Set before the call, so a Start that switches its own component off and on does not
            // queue a second Start.
            c->started = true;
            Invoke(c, &Component::Start);
        }
    }
}

void Application::CountMessageTakers(const Component* c, int by) {
    for (uint8_t m = kTriggerStayCallback; m <= kTriggerExitCallback; ++m) {
        if (((c->frameCallbacks >> m) & 1u) != 0) c->owner->messageTakerCounts[m - GameObject::kFirstMessage] += by;
    }
}

void Application::OnComponentAttached(Component* c) {
    c->creationOrder = ++createdComponents;
    c->updateSlot = static_cast<int>(updateList.size());
    GrowByAQuarter(updateList);
    updateList.push_back(c);
    CountMessageTakers(c, 1);
    if (c->TakesTriggers()) {
        ++c->owner->triggerTakerCount;
        RetakeTriggerLayers(c->owner, nullptr);
    }
}

void Application::RetakeTriggerLayers(GameObject* o, const Component* leaving) {
    const uint32_t before = o->triggerLayerBits;
    uint32_t now = 0;
    for (const auto& comp : o->components) {
        // The leaving component is still among the owner's components at this point, so it has to
        // be left out explicitly.
        if (comp.get() == leaving || comp->IsDestroyed() || !comp->TakesTriggers()) continue;
        now |= PhysicsWorld::layersDeclared ? comp->triggerLayers : ~0u;
    }
    o->triggerLayerBits = now;
    // Physics is told only of gained layers. Going from bits 0011 to 0110 adds 0100 and makes the
    // call; merely losing bits does not.
    if ((now & ~before) != 0) physicsWorld->TriggerTakerAdded(o, before);
}

void Application::OnComponentDestroyed(Component* c) {
    // The slot gives the place without a search, and the check that it still holds this component
    // keeps a neighbour from being cleared.
    if (c->updateSlot >= 0 && static_cast<size_t>(c->updateSlot) < updateList.size() &&
        updateList[static_cast<size_t>(c->updateSlot)] == c) {
        updateList[static_cast<size_t>(c->updateSlot)] = nullptr;
        firstUpdateHole = std::min(firstUpdateHole, static_cast<size_t>(c->updateSlot));
    }
    LeaveFrameLists(c);
    pendingStart.erase(std::remove(pendingStart.begin(), pendingStart.end(), c), pendingStart.end());
    CountMessageTakers(c, -1);
    if (c->TakesTriggers()) {
        --c->owner->triggerTakerCount;
        RetakeTriggerLayers(c->owner, c);
    }
    c->Unregister();
}

void Application::RequestStart(Component* c) {
    if (!c->started) pendingStart.push_back(c);
}

void Application::SetActiveInHierarchy(GameObject* object, bool active) { object->activeInHierarchyFlag = active; }

void Application::NotifyActivated(Component* c) {
    if (c->IsDestroyed()) return;
    if (!c->awoken) {
        // Marked before the call, so Awake cannot run twice if it leads back here.
        c->awoken = true;
        Invoke(c, &Component::Awake);
    }
    // Tested again after Awake, which may have disabled or destroyed the component or switched its
    // object off.
    if (c->enabledFlag && !c->enableNotified && !c->IsDestroyed() && c->owner->activeInHierarchy()) {
        c->enableNotified = true;
        gCurrent->JoinFrameLists(c);
        if (auto* r = detail::ComponentAs<Renderer>(c)) gCurrent->render().Wake(r);
        Invoke(c, &Component::OnEnable);
        gCurrent->RequestStart(c);
    }
}

void Application::NotifyDisable(Component* c) {
    // Pairs the callbacks: OnDisable comes only after an OnEnable, and once for each.
    if (!c->enableNotified) return;
    c->enableNotified = false;
    gCurrent->LeaveFrameLists(c);
    Invoke(c, &Component::OnDisable);
}

RoutineHandle Application::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner || owner->IsDestroyed() || !owner->gameObject()->activeInHierarchy()) {
        Log::Error("routine not started: its object '{}' is inactive", owner ? owner->name() : "?");
        return {};
    }
    detail::RoutineTask* t = routines->Allocate();
    t->owner = owner;
    ++owner->routineCount;
    t->root = routine.Release();
    t->root.promise().task = t;
    t->leaf = t->root;
    // Taken before the first run, which goes on until the routine first waits. A routine that ends
    // at once raises the slot's generation, so a handle made afterwards would match the slot's
    // next routine.
    const RoutineHandle handle{t->index, t->generation};
    Routines::Run(t);
    return handle;
}

void Application::StopRoutine(RoutineHandle handle) {
    detail::RoutineTask* t = routines->Find(handle);
    if (!t) return;
    if (t->running) {
        t->stopped = true;  // ends when it next suspends
    } else {
        Routines::Finish(t);
    }
}

bool Application::RoutineRunning(RoutineHandle handle) const { return routines->Find(handle) != nullptr; }

bool RoutineRunning(RoutineHandle handle) {
    const Application* app = Application::Current();
    return app != nullptr && app->RoutineRunning(handle);
}

void Application::StopRoutines(Component* owner) {
    if (owner->routineCount == 0) return;
    for (detail::RoutineTask* t : routines->order) {
        if (t->owner != owner || t->done) continue;
        if (t->running) {
            t->stopped = true;
        } else {
            Routines::Finish(t);
        }
    }
}

void Application::ScheduleDestroy(GameObject* object, Time::Ticks delay) {
    // Object ids are kept, not pointers, so an object destroyed earlier by other means does no
    // harm. A delay of zero or less means the end of this frame.
    if (delay > 0) {
        delayedDestroys.push_back({object->Id(), Time::TimeTicks() + delay});
    } else {
        deferredDestroys.push_back(object->Id());
    }
}

void Application::ScheduleDestroy(Component* component) { deferredDestroys.push_back(component->Id()); }

// Takes over the object, whose memory goes when the graveyard is cleared at the end of the frame.
void Application::Dispose(GameObject* object) { graveyard.emplace_back(object); }

void Application::Dispose(std::unique_ptr<Component> component) { componentGraveyard.push_back(std::move(component)); }

}  // namespace engine
