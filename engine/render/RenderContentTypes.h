#pragma once

namespace engine {

class ComponentTypes;

// SpriteRenderer, ParticleSystemRenderer and Camera under their class names; the fields are listed in
// docs/content-clips.md.
void RegisterRenderComponents(ComponentTypes& types);

}  // namespace engine
