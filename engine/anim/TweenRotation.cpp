#include "engine/anim/TweenRotation.h"

namespace engine {

float TweenRotation::value() const { return transform().localRotation(); }
void TweenRotation::SetValue(float degrees) { transform().SetLocalRotation(degrees); }
// Not the shortest way round: a tween from 0 to 360 spins once.
void TweenRotation::OnUpdate(float factor, bool) { SetValue(from + (to - from) * factor); }

}  // namespace engine
