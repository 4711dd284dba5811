#include "engine/anim/AnimationSystem.h"

namespace engine {

AnimationSystem::AnimationSystem() = default;
AnimationSystem::~AnimationSystem() = default;
void AnimationSystem::Tick() {}

}  // namespace engine
