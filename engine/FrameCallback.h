#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// The callbacks the frame loop calls on every active component whose type has them.
enum FrameCallback : uint8_t { kFixedUpdateCallback = 0, kUpdateCallback = 1, kLateUpdateCallback = 2 };
inline constexpr std::size_t kFrameCallbackCount = 3;

// The physics stays, sent at every step for every touching pair: they reach only components whose
// type has them.
enum StayCallback : uint8_t { kTriggerStayCallback = 3, kCollisionStayCallback = 4 };

// The other trigger messages: Box2D keeps no pair of triggers for which neither object has a
// component taking one of the three.
enum TriggerCallback : uint8_t { kTriggerEnterCallback = 5, kTriggerExitCallback = 6 };
inline constexpr uint8_t kTriggerCallbackBits =
    (1u << kTriggerEnterCallback) | (1u << kTriggerStayCallback) | (1u << kTriggerExitCallback);

}  // namespace engine
