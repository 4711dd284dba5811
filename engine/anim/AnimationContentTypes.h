#pragma once

namespace engine {

class ComponentTypes;

// Animator, FrameAnimation, ParticleSystem and the tweens under their class names; the fields are
// listed in docs/content-clips.md.
void RegisterAnimationComponents(ComponentTypes& types);

}  // namespace engine
