/*
 * Counts matching events by scanning the whole log on every call.
 */
#include "engine/audio/AudioRecorder.h"

namespace engine {

int AudioRecorder::Count(AudioEvent::Kind kind, std::string_view clip) const {
    int n = 0;
    for (const AudioEvent& e : log) n += e.kind == kind && e.clip == clip;
    return n;
}

}  // namespace engine
