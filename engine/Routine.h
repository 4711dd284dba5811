#pragma once
#include "engine/Time.h"

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Component;

namespace detail {
struct RoutineTask;
}

// Names a started routine so that it can be stopped; a stopped or finished routine's handle stays
// harmless.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool IsNone() const { return index == 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Whether the routine the handle names is still going (started and neither finished nor stopped)
// in the current application.
bool RoutineRunning(RoutineHandle handle);

// A waiting routine: a coroutine that returns Routine and waits with co_await on the waits below or
// on another Routine (which then runs as its child, with the same owner).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }

    // Awaiting a routine runs it as a child and resumes the parent when it ends.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class Application;
    explicit Routine(Handle h) : handle(h) {}
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }
    Handle handle;
};

namespace detail {

enum class WaitKind { NextFrame, ScaledUntil, UnscaledUntil, FrameCount, FixedStep, Condition };

struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    Time::Ticks until = 0;
    int64_t frame = 0;       // the frame the wait began, or the frame it ends for FrameCount
    std::function<bool()> condition;
};

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

WaitAwaiter ConditionWait(std::function<bool()> condition, bool until);

}  // namespace detail

// GCC 12 destroys a lambda written inside a co_await expression once too often when its captures
// have destructors (a captured shared_ptr loses a count it never gave, and its object is freed
// while the wait still holds it). Such a condition is made before the co_await and passed by name;
// a lambda of plain captures (this, pointers, numbers) may stand in place.
template <typename F>
concept WaitCondition = std::is_invocable_r_v<bool, std::remove_reference_t<F>&> &&
                        (std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>);

// Resumes at the first frame whose scaled time has advanced by seconds, less a hundredth of that
// frame's length so that a wait of n frame lengths takes n frames; 0 or less resumes on the next
// frame.
detail::WaitAwaiter WaitForSeconds(float seconds);
// The same on unscaled time, so it passes while the time scale is 0.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes on the next frame: the length of one frame, whatever it is.
detail::WaitAwaiter NextFrame();
// Resumes after the given number of frames (at least one).
detail::WaitAwaiter WaitFrames(int frames);
// Resumes after the next physics step.
detail::WaitAwaiter WaitForFixedUpdate();
// Checks the condition once a frame from the next frame on and resumes when it holds.
template <WaitCondition F>
detail::WaitAwaiter WaitUntil(F&& condition) {
    return detail::ConditionWait(std::forward<F>(condition), true);
}
template <WaitCondition F>
detail::WaitAwaiter WaitWhile(F&& condition) {
    return detail::ConditionWait(std::forward<F>(condition), false);
}

}  // namespace engine
