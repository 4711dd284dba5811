/*
 * Blends each axis of the local scale linearly; a factor past 1 goes beyond `to`.
 */
#include "engine/anim/TweenScale.h"

namespace engine {

Vector3 TweenScale::value() const { return transform().localScale(); }
void TweenScale::SetValue(Vector3 v) { transform().SetLocalScale(v); }
void TweenScale::OnUpdate(float factor, bool) { SetValue(from + (to - from) * factor); }

}  // namespace engine
