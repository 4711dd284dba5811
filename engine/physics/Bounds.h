/*
 * Stores a box as its centre and full size and derives the corners on demand.
 */
#pragma once
#include "engine/Math.h"

namespace engine {

// An axis-aligned box in world units.
struct Bounds {
    Vector2 center;
    Vector2 size;

    Vector2 extents() const { return size * 0.5f; }
    Vector2 min() const { return center - extents(); }
    Vector2 max() const { return center + extents(); }
    // The edges count as inside: a width of 2 around x = 0 accepts -1 and 1 themselves.
    bool Contains(Vector2 p) const {
        const Vector2 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    static Bounds FromMinMax(Vector2 lo, Vector2 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
};

}  // namespace engine
