#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Mixed into a component that takes clip events. The animator on the component's object calls the
// handler registered under an event's function name, with the event's int argument. A relay on a
// child object registers the same names and forwards them to the handlers of its parent.
class AnimationEventReceiver {
public:
    using Handler = std::function<void(int)>;

    virtual ~AnimationEventReceiver();

    // Answers whether a handler took the event.
    bool ReceiveAnimationEvent(std::string_view function, int argument);
    bool HandlesAnimationEvent(std::string_view function) const;

protected:
    // A later registration under the same name replaces the earlier one.
    void RegisterAnimationEvent(std::string function, Handler handler);
    void RegisterAnimationEvent(std::string function, std::function<void()> handler);

private:
    // Pooled enemies each hold a dozen of these for as long as a run lasts: the names are kept
    // once for every receiver, and a handler without the argument is kept as it was given.
    struct Entry {
        std::string_view function;
        Handler withArgument;
        std::function<void()> plain;
    };
    Entry& Slot(std::string function);
    std::vector<Entry> handlers;
};

}  // namespace engine
