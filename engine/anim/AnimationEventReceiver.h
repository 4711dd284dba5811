#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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
    // A later registration under the same name replaces the earlier one. The handler takes the
    // event's argument or nothing.
    template <typename F>
    void RegisterAnimationEvent(std::string function, F&& handler) {
        if constexpr (std::is_invocable_v<F&, int>) {
            Register(std::move(function), Handler(std::forward<F>(handler)));
        } else {
            // A handler that only keeps its object fits inside the Handler with this wrapper.
            Register(std::move(function), Handler([plain = std::forward<F>(handler)](int) mutable { plain(); }));
        }
    }

private:
    // Pooled enemies each hold a dozen of these for as long as a run lasts: the names are kept
    // once for every receiver, and each list is exactly as long as its names.
    struct Entry {
        const std::string* function;
        Handler handler;
    };
    void Register(std::string function, Handler handler);
    std::vector<Entry> handlers;
};

}  // namespace engine
