#pragma once
#include <string>

namespace engine {

// A sound as the engine knows it: a name and a length. Content may also file it under a group and
// a number ("SE" 12), as the game's sound tables address their sounds.
struct AudioClip {
    std::string name;
    float length = 0;  // seconds at pitch 1
    std::string group;
    int number = -1;
};

}  // namespace engine
