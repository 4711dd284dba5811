#pragma once
#include <string>

namespace engine {

// The timing of a particle effect: it emits for `duration` seconds (again and again when it loops),
// and its last particles live `lifetime` seconds after the emission ends.
struct ParticleSettings {
    std::string name;
    float duration = 1;
    bool loop = false;
    float lifetime = 0;
};

}  // namespace engine
