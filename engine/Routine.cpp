/*
 * Runs nested coroutines as one task: awaiting a child moves the task's leaf down to it, and the
 * child's end moves the leaf back to the parent, with control passed straight across. A wait
 * instead leaves its terms in the task and suspends, which returns control to whoever resumed the
 * leaf.
 */
#include "engine/Routine.h"

#include "engine/RoutineTask.h"

#include "engine/Log.h"

#include <exception>

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // Destroying a frame also destroys the Routine objects held in it, so suspended children
        // go too.
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    detail::RoutineTask* task = parent.promise().task;
    handle.promise().task = task;
    handle.promise().continuation = parent;
    if (task) task->leaf = handle;
    // A child starts suspended; returning its handle runs it at once, within the same resume.
    return handle;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    detail::RoutineTask* task = h.promise().task;
    const std::coroutine_handle<> next = h.promise().continuation;
    // The outermost routine has no continuation, and after a failure or stop the parent must stay
    // suspended; in these cases control goes back to the resumer.
    if (next && task && !task->failed && !task->stopped) {
        task->leaf = next;
        return next;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Caught("routine", e.what());
    } catch (...) {
        Log::Caught("routine", "unknown exception");
    }
    // This is set before the final suspend, which reads it to decide whether the parent goes on.
    if (task) task->failed = true;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    task->leaf = h;
    task->wait = std::move(wait);
    task->waitFixedStep = RoutineTask::FixedStepCounter();
}

namespace {

detail::WaitAwaiter Make(detail::WaitKind kind, Time::Ticks until = 0, int64_t frame = -1,
                         std::function<bool()> condition = {}) {
    detail::WaitAwaiter a;
    a.wait.kind = kind;
    a.wait.until = until;
    a.wait.frame = frame < 0 ? Time::frameCount() : frame;
    a.wait.condition = std::move(condition);
    return a;
}

}  // namespace

detail::WaitAwaiter WaitForSeconds(float seconds) {
    if (seconds <= 0) return NextFrame();
    // The end time is fixed when the wait is made, not when it is awaited.
    return Make(detail::WaitKind::ScaledUntil, Time::TimeTicks() + Time::FromSeconds(seconds));
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    if (seconds <= 0) return NextFrame();
    return Make(detail::WaitKind::UnscaledUntil, Time::UnscaledTicks() + Time::FromSeconds(seconds));
}

detail::WaitAwaiter NextFrame() { return Make(detail::WaitKind::NextFrame); }

detail::WaitAwaiter WaitFrames(int frames) {
    // Made on frame 10, a wait of 3 ends at frame 13 and a wait of 0 at frame 11.
    return Make(detail::WaitKind::FrameCount, 0, Time::frameCount() + (frames < 1 ? 1 : frames));
}

detail::WaitAwaiter WaitForFixedUpdate() { return Make(detail::WaitKind::FixedStep); }

detail::WaitAwaiter detail::ConditionWait(std::function<bool()> condition, bool until) {
    // WaitWhile arrives with until false; inverting its condition here leaves a single kind that
    // ends on true.
    if (!until) condition = [c = std::move(condition)] { return !c(); };
    return Make(detail::WaitKind::Condition, 0, -1, std::move(condition));
}

}  // namespace engine
