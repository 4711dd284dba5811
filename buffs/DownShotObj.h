#pragma once
#include "buffs/FannedShotObj.h"

#include <cmath>

// A down shot: one at -45 degrees, then -60, -30 and -15, and -45 again from the fifth on.
class DownShotObj : public FannedShotObj {
public:
    static constexpr int kGroundSound = 56;

protected:
    float AngleOf(int n) const override {
        switch (n) {
            case 1: return -60;
            case 2: return -30;
            case 3: return -15;
            default: return -45;
        }
    }
    engine::Vector3 OffsetOf(int) const override { return {}; }
    float BounceAngle(float z, float dx, float dy) const override {
        const bool mirror = std::fabs(dy) > std::fabs(dx) ? dy > 0 : dx <= 0;
        return mirror ? -z : z - 180;
    }
    int GroundSound() const override { return kGroundSound; }
};
