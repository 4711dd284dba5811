#pragma once
#include <cstdint>
#include <string>

namespace engine {

// One thing that happened to a sound source.
struct AudioEvent {
    enum class Kind { PLAY, PAUSE, UNPAUSE, STOP, END };
    Kind kind = Kind::PLAY;
    int64_t frame = 0;
    double time = 0;  // unscaled seconds
    std::string source;  // the source's object name
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// Where the sound goes. The engine has no speakers: its default output records what played.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Report(const AudioEvent& event) = 0;
};

const char* AudioEventKindName(AudioEvent::Kind kind);

}  // namespace engine
