/*
 * Expands a 64-bit seed into four words of state, which NextU32 steps for the integer and float
 * draws alike. The same seed, play seed and order of calls give the same numbers. A play seed
 * affects only seedings made after it is set.
 */
#include "engine/Random.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::optional<uint64_t> playSeed;

}  // namespace

void Random::SetPlaySeed(std::optional<uint64_t> seed) { playSeed = seed; }

std::optional<uint64_t> Random::PlaySeed() { return playSeed; }

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    if (playSeed) {
        uint64_t mix = *playSeed;
        x ^= SplitMix(mix);
    }
    // SplitMix maps different inputs to different outputs, so a and b differ and the state can't
    // be all zero, which NextU32 could never leave.
    const uint64_t a = SplitMix(x), b = SplitMix(x);
    s[0] = static_cast<uint32_t>(a);
    s[1] = static_cast<uint32_t>(a >> 32);
    s[2] = static_cast<uint32_t>(b);
    s[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextU32() {
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening first keeps the full int range from overflowing. With a span of 6, a draw of
    // 0x80000000 gives 3 and the highest draw gives 5.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the draw unbiased enough for game rolls and branch-free.
    const uint64_t r = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(r));
}

// As floats the divisor and the highest draws both round to 2^32, so exactly 1 can come out.
float Random::Value() { return static_cast<float>(NextU32()) / 4294967295.0f; }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Random& Random::Global() {
    static Random global(1);
    return global;
}

}  // namespace engine
