#pragma once
#include <string>
#include <vector>

namespace engine {

// A call that a clip makes at a time of its timeline: the handler registered under `function`
// receives `intParameter`.
struct ClipEvent {
    float time = 0;
    std::string function;
    int intParameter = 0;
};

// What the engine knows of an animation clip without curves: its length, whether it loops, and its
// events in time order.
struct AnimationClip {
    std::string path;  // the content entry's name, unique: "enemy/Attack"
    std::string name;  // its last part, the clip's name as game code sees it: "Attack"
    float length = 0;  // seconds at speed 1
    bool loop = false;
    std::vector<ClipEvent> events;
};

}  // namespace engine
