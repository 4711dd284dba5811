#pragma once
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// How a local device stand-in hands its answers back. A platform answers after the call has
// returned, so the default is the main thread at the engine queue's next drain; some services
// (ad networks, analytics) answer from threads of their own, which a test can ask for.
class CallbackDelivery {
public:
    enum class Mode { MAIN_QUEUE, OTHER_THREAD };

    explicit CallbackDelivery(Mode mode = Mode::MAIN_QUEUE) : deliveryMode(mode) {}
    ~CallbackDelivery();  // waits for the answers still under way on their threads
    CallbackDelivery(const CallbackDelivery&) = delete;
    CallbackDelivery& operator=(const CallbackDelivery&) = delete;

    void SetMode(Mode mode) { deliveryMode = mode; }
    Mode mode() const { return deliveryMode; }

    void Deliver(std::function<void()> answer);
    // Joins every thread started so far, so a test can look at what they did.
    void WaitForThreads();

private:
    Mode deliveryMode;
    std::mutex mutex;
    std::vector<std::thread> threads;
};

}  // namespace engine
