#pragma once

namespace engine {

class ComponentTypes;

// AudioSource under its class name; the fields are listed in docs/content-clips.md.
void RegisterAudioComponents(ComponentTypes& types);

}  // namespace engine
