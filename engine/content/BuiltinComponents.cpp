#include "engine/content/BuiltinComponents.h"

#include "engine/anim/AnimationContentTypes.h"
#include "engine/audio/AudioContentTypes.h"
#include "engine/content/ComponentTypes.h"
#include "engine/render/RenderContentTypes.h"

namespace engine {

// The one place where engine modules' components meet the content data.
void RegisterBuiltinComponents(ComponentTypes& types) {
    // Animator, FrameAnimation, ParticleSystem, TweenPosition, TweenScale, TweenRotation, TweenAlpha,
    // TweenColor, AudioSource, SpriteRenderer, Camera: fields in docs/content-clips.md.
    RegisterAnimationComponents(types);
    RegisterAudioComponents(types);
    RegisterRenderComponents(types);
}

}  // namespace engine
