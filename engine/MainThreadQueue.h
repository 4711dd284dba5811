#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// A locked list of actions posted from any thread and run on the main thread, once a frame, on the
// unscaled clock: back-end answers and foreign-thread callbacks arrive through it. Delays count
// from the first drain that sees the action, since a foreign thread knows no frame number.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    // The engine's own queue, drained by the frame loop.
    static MainThreadQueue& Main();

    void Post(Action action);                                     // the next drain
    void PostAfterFrames(int frames, Action action);              // frames <= 1: the next drain
    void PostAfterSeconds(double unscaledSeconds, Action action); // <= 0: the next drain

    // Runs every due action; actions posted while draining wait for the next drain.
    void Drain(int64_t frame, double unscaledTime);

    size_t Pending() const;
    void Clear();

private:
    struct Entry {
        Action action;
        int frames = 0;
        double seconds = 0;
        bool scheduled = false;
        int64_t dueFrame = 0;
        double dueTime = 0;
    };

    mutable std::mutex mutex;
    std::vector<Entry> incoming;
    std::vector<Entry> waiting;  // main thread only
};

}  // namespace engine
