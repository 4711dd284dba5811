/*
 * Posted actions land in one list under the lock; a drain moves them to a second list, stamps each
 * with a due frame and time on first sight, and runs those that are due. An action must have
 * reached both its frame and its time, and those due together run in posting order.
 */
#include "engine/MainThreadQueue.h"

#include "engine/Log.h"

#include <exception>

namespace engine {

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(Action action) { PostAfterFrames(0, std::move(action)); }

void MainThreadQueue::PostAfterFrames(int frames, Action action) {
    std::lock_guard lock(mutex);
    incoming.push_back(Entry{std::move(action), frames, 0.0});
}

void MainThreadQueue::PostAfterSeconds(double unscaledSeconds, Action action) {
    std::lock_guard lock(mutex);
    incoming.push_back(Entry{std::move(action), 0, unscaledSeconds});
}

void MainThreadQueue::Drain(int64_t frame, double unscaledTime) {
    {
        std::lock_guard lock(mutex);
        for (auto& e : incoming) waiting.push_back(std::move(e));
        incoming.clear();
    }
    std::vector<Action> due;
    for (auto it = waiting.begin(); it != waiting.end();) {
        if (!it->scheduled) {
            it->scheduled = true;
            // Three frames first drained at frame 10 give dueFrame 12, the third drain when frames
            // go up by one.
            it->dueFrame = frame + (it->frames > 1 ? it->frames - 1 : 0);
            it->dueTime = unscaledTime + (it->seconds > 0 ? it->seconds : 0);
        }
        if (frame >= it->dueFrame && unscaledTime >= it->dueTime) {
            due.push_back(std::move(it->action));
            it = waiting.erase(it);
        } else {
            ++it;
        }
    }
    // The lock is released by now, so an action may post again without deadlock. Each has its own
    // try, so one that throws doesn't keep the rest from running.
    for (auto& action : due) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Caught("main-thread queue", e.what());
        } catch (...) {
            Log::Caught("main-thread queue", "unknown exception");
        }
    }
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex);
    return incoming.size() + waiting.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex);
    incoming.clear();
    waiting.clear();
}

}  // namespace engine
