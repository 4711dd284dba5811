/*
 * Registers a reader that fills an AudioSource from its JSON fields. Looking up a clip name makes
 * the audio system read its sound library if that has not happened yet.
 */
#include "engine/audio/AudioContentTypes.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/anim/ContentFields.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ComponentTypes.h"

namespace engine {

void RegisterAudioComponents(ComponentTypes& types) {
    namespace f = contentfields;
    types.Register<AudioSource>("AudioSource", [](AudioSource& s, const nlohmann::json& d) {
        if (const std::string clip = f::Text(d, "clip", ""); !clip.empty()) {
            // An unknown name leaves clip null, and Play then does nothing.
            s.clip = Application::Current()->audio().clips().Find(clip);
            if (!s.clip) Log::Warning("AudioSource on '{}': no sound named '{}'", s.name(), clip);
        }
        // The current value is passed as the default, so an absent field changes nothing.
        s.volume = f::Number(d, "volume", s.volume);
        s.pitch = f::Number(d, "pitch", s.pitch);
        s.loop = f::Flag(d, "loop", s.loop);
        s.playOnAwake = f::Flag(d, "playOnAwake", s.playOnAwake);
    }, {"clip", "volume", "pitch", "loop", "playOnAwake"});
}

}  // namespace engine
