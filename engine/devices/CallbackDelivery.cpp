/*
 * Posts an answer to the main-thread queue or runs it on a new thread, which is kept so that it
 * can be joined.
 */
#include "engine/devices/CallbackDelivery.h"

#include "engine/MainThreadQueue.h"

namespace engine {

CallbackDelivery::~CallbackDelivery() { WaitForThreads(); }

void CallbackDelivery::Deliver(std::function<void()> answer) {
    if (!answer) return;
    if (deliveryMode == Mode::MAIN_QUEUE) {
        MainThreadQueue::Main().Post(std::move(answer));
        return;
    }
    const std::lock_guard lock(mutex);
    threads.emplace_back(std::move(answer));
}

void CallbackDelivery::WaitForThreads() {
    std::vector<std::thread> running;
    {
        // Joining happens after the lock is released, because an answer that itself calls Deliver
        // needs the same mutex to finish.
        const std::lock_guard lock(mutex);
        running.swap(threads);
    }
    for (auto& t : running) t.join();
}

}  // namespace engine
