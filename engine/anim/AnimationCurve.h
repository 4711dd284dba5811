#pragma once
#include <vector>

namespace engine {

// One float over time, through keys joined by straight lines and held flat beyond the first and
// the last. A curve without keys answers its input, the straight line from (0, 0) to (1, 1).
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    // Keys in any order; they are kept in time order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keyframes; }
    bool empty() const { return keyframes.empty(); }

private:
    std::vector<Keyframe> keyframes;
};

}  // namespace engine
