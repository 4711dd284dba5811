#include "engine/anim/AnimationEventReceiver.h"

#include <set>

namespace engine {
namespace {

// The event names of every receiver, each kept once; the set's strings never move.
const std::string* Interned(std::string function) {
    static std::set<std::string, std::less<>> names;
    return &*names.insert(std::move(function)).first;
}

}  // namespace

AnimationEventReceiver::~AnimationEventReceiver() = default;

bool AnimationEventReceiver::ReceiveAnimationEvent(std::string_view function, int argument) {
    for (const Entry& entry : handlers) {
        if (*entry.function != function) continue;
        // The handler may replace itself.
        const Handler handler = entry.handler;
        handler(argument);
        return true;
    }
    return false;
}

bool AnimationEventReceiver::HandlesAnimationEvent(std::string_view function) const {
    for (const Entry& entry : handlers) {
        if (*entry.function == function) return true;
    }
    return false;
}

void AnimationEventReceiver::Register(std::string function, Handler handler) {
    for (Entry& entry : handlers) {
        if (*entry.function == function) {
            entry.handler = std::move(handler);
            return;
        }
    }
    // A receiver registers its dozen names once, when it is made.
    handlers.reserve(handlers.size() + 1);
    handlers.push_back({Interned(std::move(function)), std::move(handler)});
}

}  // namespace engine
