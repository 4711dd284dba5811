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

    // False when none was idle and there is no template to make one of.
    bool Show(engine::Vector3 position);
};
