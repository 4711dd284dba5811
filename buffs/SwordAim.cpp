/*
 * Works out a sword's flight end, unit direction and picture angle from its start and, in At, its
 * target.
 */
#include "buffs/SwordAim.h"

#include <cmath>

SwordAim SwordAim::Ahead(engine::Vector3 at, float reach) { return {{at.x + reach, at.y, at.z}, {1, 0, 0}, 0}; }

SwordAim SwordAim::At(engine::Vector3 at, engine::Vector3 to, float reach) {
    float dx = to.x - at.x;
    const float dy = to.y - at.y;
    // Snapped to 0 so that the slope below never divides by a tiny dx.
    if (std::fabs(dx) < kSameX) dx = 0;
    SwordAim aim;
    // From (0, 0) towards (4, 2) with a reach of 10, the end is (10, 5).
    aim.endPosition = {at.x + reach, dx != 0 ? at.y + reach * dy / dx : at.y, at.z};
    const float length = std::sqrt(dx * dx + dy * dy);
    aim.direction = length > 0 ? engine::Vector3{dx / length, dy / length, 0} : engine::Vector3{};
    aim.facing = std::atan2(dy, dx) * engine::Mathf::Rad2Deg;
    return aim;
}
