#pragma once

namespace engine {

class ComponentTypes;

// SpriteRenderer and Camera under their class names; the fields are listed in
// docs/content-clips.md.
void RegisterRenderComponents(ComponentTypes& types);

}  // namespace engine
