#pragma once
#include "engine/Math.h"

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

// A key of a position track: the local position at a time of the clip.
struct PositionKey {
    float time = 0;
    Vector3 position;
};

// The local position of the animated object (empty path) or of a child named by its path, linear
// between keys in time order; before the first key it is the first key's, after the last the last's.
struct PositionTrack {
    std::string path;
    std::vector<PositionKey> keys;

    Vector3 Evaluate(double time) const;
};

// What the engine knows of an animation clip: its length, whether it loops, its events in time order
// and its position tracks.
struct AnimationClip {
    std::string path;  // the content entry's name, unique: "enemy/Attack"
    std::string name;  // its last part, the clip's name as game code sees it: "Attack"
    float length = 0;  // seconds at speed 1
    bool loop = false;
    std::vector<ClipEvent> events;
    std::vector<PositionTrack> positions;
};

}  // namespace engine
