#pragma once
#include <cstdint>
#include <optional>

namespace engine {

// Seedable generator (xoshiro128**). Integer ranges exclude the upper bound, float ranges
// include both ends, as the game's draws assume.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    // Every seeding mixes in the play's seed once one is set, so a reseed from the device clock
    // still differs from one play's seed to another's.
    void Seed(uint64_t seed);
    static void SetPlaySeed(std::optional<uint64_t> seed);
    static std::optional<uint64_t> PlaySeed();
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
