#pragma once

namespace engine {

// Ends clips that have played their length; the default output records what played.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    void Tick();
};

}  // namespace engine
