#pragma once
#include "engine/Decimal.h"

#include <cstring>
#include <type_traits>

// Identical bits: the same number with the same digits after the point, so whatever is made from
// one is made the same from the other.
inline bool SameDecimal(const engine::Decimal& a, const engine::Decimal& b) {
    static_assert(std::is_trivially_copyable_v<engine::Decimal>);
    return std::memcmp(&a, &b, sizeof(engine::Decimal)) == 0;
}

// The answer to a question about life that can only step one way as life rises, for one maximum
// life (every step of the arithmetic rounds the exact result, which keeps the order). Two lives that
// gave the same answer give it to every life between them, so a damage tick inside the span they
// make asks nothing; a new maximum starts over.
template <typename Answer>
class LifeBand {
public:
    // ask(life) works the answer out. wider(answer, low, high) may move low down and high up to
    // lives likely to give the same answer, which are asked once to widen the span at its start.
    template <typename Ask, typename Wider>
    Answer At(const engine::Decimal& max, const engine::Decimal& life, Ask ask, Wider wider) {
        const bool sameMax = known && SameDecimal(max, forMax);
        if (sameMax && low <= life && life <= high) return answer;
        const Answer a = ask(life);
        if (sameMax && a == answer) {
            (life < low ? low : high) = life;
            return a;
        }
        known = true;
        forMax = max;
        answer = a;
        low = high = life;
        engine::Decimal lower = life, higher = life;
        wider(a, lower, higher);
        if (lower < low && ask(lower) == a) low = lower;
        if (higher > high && ask(higher) == a) high = higher;
        return a;
    }

private:
    bool known = false;
    engine::Decimal forMax;
    engine::Decimal low, high;
    Answer answer{};
};
