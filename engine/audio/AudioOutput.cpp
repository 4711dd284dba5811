/*
 * Gives each event kind its lower-case word; a value outside the enum falls through the switch and
 * gives "?".
 */
#include "engine/audio/AudioOutput.h"

namespace engine {

const char* AudioEventKindName(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::PLAY: return "play";
        case AudioEvent::Kind::PAUSE: return "pause";
        case AudioEvent::Kind::UNPAUSE: return "unpause";
        case AudioEvent::Kind::STOP: return "stop";
        case AudioEvent::Kind::END: return "end";
    }
    return "?";
}

}  // namespace engine
