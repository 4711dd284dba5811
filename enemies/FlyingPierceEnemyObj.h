#pragma once
#include "enemies/EnemyObject.h"

#include <array>

// The hard-mode flyer that pierces the stage from the right.
class FlyingPierceEnemyObj : public EnemyObject {
public:
    // The lowest and highest floor it may appear on.
    std::array<int, 2> floorRandom{1, 1};
};
