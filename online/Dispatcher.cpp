#include "online/Dispatcher.h"

#include "engine/Application.h"
#include "engine/MainThreadQueue.h"

Dispatcher& Dispatcher::instance() {
    static Dispatcher dispatcher;
    return dispatcher;
}

void Dispatcher::Invoke(Action action) {
    // The engine's queue holds the lock; the list behind it is the main thread's alone.
    engine::MainThreadQueue::Main().Post([this, action = std::move(action)]() mutable {
        pending.push_back(std::move(action));
    });
}

void Dispatcher::Run(const Action& action) {
    // One payout that throws must not hold back the others.
    engine::Application::Guard("Dispatcher", [&] {
        if (action) action();
    });
}

engine::Routine Dispatcher::DelayedInvokePending(float delay, bool& draining) {
    std::vector<Action> batch;
    batch.swap(pending);
    co_await engine::WaitForSecondsRealtime(delay);
    for (const Action& action : batch) {
        Run(action);
        co_await engine::NextFrame();
    }
    draining = false;
}

void Dispatcher::InvokePending() {
    std::vector<Action> batch;
    batch.swap(pending);
    for (const Action& action : batch) Run(action);
}
