#pragma once
#include "engine/Math.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The hit particles of one buff object, kept for the run: an idle one is reused, and only when
// all are playing is another made of the template, under the enemy root.
class HitEffectPool {
public:
    // The hit particle template; empty shows nothing.
    std::string hitPrefab;
    std::vector<engine::GameObject*> hitEffectList;
    // A particle made anew takes this local scale, and is put up to this far off the hit in x
    // and in y, at random.
    float madeScale = 1;
    float madeSpread = 0;

    // False when none was idle and there is no template to make one of.
    bool Show(engine::Vector3 position);
};
