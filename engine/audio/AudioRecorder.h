#pragma once
#include "engine/audio/AudioOutput.h"

#include <string_view>
#include <vector>

namespace engine {

// The default output: keeps every event, for tests and for the driver's report.
class AudioRecorder : public AudioOutput {
public:
    void Report(const AudioEvent& event) override { log.push_back(event); }
    const std::vector<AudioEvent>& events() const { return log; }
    void Clear() { log.clear(); }
    // How many events of the kind the clip has had.
    int Count(AudioEvent::Kind kind, std::string_view clip) const;

private:
    std::vector<AudioEvent> log;
};

}  // namespace engine
