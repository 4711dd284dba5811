#pragma once
#include "engine/Math.h"

// Where a flying sword aims: the end of its flight and its unit direction, and its picture's
// facing in degrees about the view axis.
struct SwordAim {
    // Closer than this in x, a target counts as straight above or below.
    static constexpr float kSameX = 1e-3f;
    engine::Vector3 endPosition;
    engine::Vector3 direction;
    float facing = 0;

    // Straight ahead for `reach` units.
    static SwordAim Ahead(engine::Vector3 at, float reach);
    // At the target; the end lies `reach` units on in x along the line, equal x's keeping the
    // sword's own height, and a target on the sword's own place gives no direction.
    static SwordAim At(engine::Vector3 at, engine::Vector3 to, float reach);
};
