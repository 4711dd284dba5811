#pragma once
#include "buffs/FannedShotObj.h"

#include <cmath>

// An up shot: one at 45 degrees, then 60, 30 and 15, and 45 again from the fifth on, each from its
// own place ahead of and above the launch place.
class UpShotObj : public FannedShotObj {
protected:
    float AngleOf(int n) const override {
        switch (n) {
            case 1: return 60;
            case 2: return 30;
            case 3: return 15;
            default: return 45;
        }
    }
    engine::Vector3 OffsetOf(int n) const override {
        switch (n) {
            case 1: return {0.7f, 1.19f, 0};
            case 2:
            case 3: return {1.19f, 0.7f, 0};
            default: return {1, 1, 0};
        }
    }
    float BounceAngle(float z, float dx, float dy) const override {
        const bool mirror = std::fabs(dy) > std::fabs(dx) ? dy < 0 : dx <= 0;
        return mirror ? -z : 180 - z;
    }
};
