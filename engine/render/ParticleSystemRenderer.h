#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// The draw state of a particle effect: its order and material, so effects can be sorted among
// the UI's draw batches. Its bounds are the effect's position.
class ParticleSystemRenderer : public Renderer {};

}  // namespace engine
