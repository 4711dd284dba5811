#include "engine/anim/AnimationEventReceiver.h"

#include <set>

namespace engine {
namespace {

// The event names of every receiver, each kept once; the set's strings never move.
std::string_view Interned(std::string function) {
    static std::set<std::string, std::less<>> names;
    return *names.insert(std::move(function)).first;
}

}  // namespace

AnimationEventReceiver::~AnimationEventReceiver() = default;

bool AnimationEventReceiver::ReceiveAnimationEvent(std::string_view function, int argument) {
    for (const Entry& entry : handlers) {
        if (entry.function != function) continue;
        // The handler may replace itself.
        if (entry.plain) {
            const std::function<void()> handler = entry.plain;
            handler();
        } else {
            const Handler handler = entry.withArgument;
            handler(argument);
        }
        return true;
    }
    return false;
}

bool AnimationEventReceiver::HandlesAnimationEvent(std::string_view function) const {
    for (const Entry& entry : handlers) {
        if (entry.function == function) return true;
    }
    return false;
}

AnimationEventReceiver::Entry& AnimationEventReceiver::Slot(std::string function) {
    for (Entry& entry : handlers) {
        if (entry.function == function) return entry;
    }
    // A receiver registers a dozen names at most, once: grown a few at a time, not doubled.
    if (handlers.size() == handlers.capacity()) handlers.reserve(handlers.size() + 4);
    return handlers.emplace_back(Entry{Interned(std::move(function)), {}, {}});
}

void AnimationEventReceiver::RegisterAnimationEvent(std::string function, Handler handler) {
    Entry& entry = Slot(std::move(function));
    entry.withArgument = std::move(handler);
    entry.plain = nullptr;
}

void AnimationEventReceiver::RegisterAnimationEvent(std::string function, std::function<void()> handler) {
    Entry& entry = Slot(std::move(function));
    entry.plain = std::move(handler);
    entry.withArgument = nullptr;
}

}  // namespace engine
