#include "engine/anim/AnimationEventReceiver.h"

namespace engine {

AnimationEventReceiver::~AnimationEventReceiver() = default;

bool AnimationEventReceiver::ReceiveAnimationEvent(std::string_view function, int argument) {
    auto it = handlers.find(function);
    if (it == handlers.end()) return false;
    const Handler handler = it->second;  // the handler may replace itself
    handler(argument);
    return true;
}

bool AnimationEventReceiver::HandlesAnimationEvent(std::string_view function) const {
    return handlers.find(function) != handlers.end();
}

void AnimationEventReceiver::RegisterAnimationEvent(std::string function, Handler handler) {
    handlers[std::move(function)] = std::move(handler);
}

void AnimationEventReceiver::RegisterAnimationEvent(std::string function, std::function<void()> handler) {
    handlers[std::move(function)] = [h = std::move(handler)](int) { h(); };
}

}  // namespace engine
