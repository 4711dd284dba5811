/*
 * Keeps keys sorted by time and interpolates between the two around the asked time.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keyframes(std::move(keys)) {
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keyframes.empty()) return time;
    if (time <= keyframes.front().time) return keyframes.front().value;
    if (time >= keyframes.back().time) return keyframes.back().value;
    // Finds the first key later than time. With keys (0, 0) and (2, 10), time 0.5 gives 0 + 10 *
    // 0.5 / 2 = 2.5. Where two inner keys share a time, the later one counts at that time.
    const auto next = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

}  // namespace engine
