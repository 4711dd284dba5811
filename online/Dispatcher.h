#pragma once
#include "engine/Routine.h"

#include <functional>
#include <vector>

// Hands the ad networks' payouts, which may arrive on the networks' own threads, over to the main
// thread. Actions cross through the engine's main-thread queue into a list that only the main
// thread touches; the ad manager drains it one action a frame. One per process.
class Dispatcher {
public:
    using Action = std::function<void()>;

    static Dispatcher& instance();

    // Any thread.
    void Invoke(Action action);

    // Main thread only, from here on.
    bool HasPending() const { return !pending.empty(); }
    size_t PendingCount() const { return pending.size(); }
    // Takes the actions pending now, waits `delay` unscaled seconds, then runs them in order one a
    // frame and clears `draining`. Unscaled, so a payout runs while a popup holds the time scale at 0.
    engine::Routine DelayedInvokePending(float delay, bool& draining);
    // Runs every pending action at once.
    void InvokePending();
    // Forgets every pending action, for a fresh start of the engine.
    void Clear() { pending.clear(); }

private:
    Dispatcher() = default;
    static void Run(const Action& action);

    std::vector<Action> pending;
};
