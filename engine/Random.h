#pragma once
#include <cstdint>

namespace engine {

// Seedable generator (xoshiro128**). Integer ranges exclude the upper bound, float ranges
// include both ends, as the game's draws assume.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextU32();
    // [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive]
    float Range(float minInclusive, float maxInclusive);
    // [0, 1]
    float Value();

    // The shared generator the game's code draws from; seeded by the driver's --seed.
    static Random& Global();

private:
    uint32_t s[4];
};

}  // namespace engine
