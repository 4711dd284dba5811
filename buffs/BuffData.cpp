/*
 * Adds stacks to a buff, clamped to its raised cap.
 */
#include "buffs/BuffData.h"

#include <algorithm>

bool BuffData::AddOverlap(int num) {
    const int cap = maxOverlap + overlapUp;
    const int sum = overlap + num;
    // Overlap 4 plus 2 under a cap of 5 stores 5 and returns false.
    overlap = std::min(cap, sum);
    return sum <= cap;
}
