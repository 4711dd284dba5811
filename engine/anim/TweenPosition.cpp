/*
 * Blends linearly between from and to and writes the result to the transform, with worldSpace
 * choosing the same space for reading and writing.
 */
#include "engine/anim/TweenPosition.h"

namespace engine {

Vector3 TweenPosition::value() const { return worldSpace ? transform().position() : transform().localPosition(); }

void TweenPosition::SetValue(Vector3 v) {
    if (worldSpace) {
        transform().SetPosition(v);
    } else {
        transform().SetLocalPosition(v);
    }
}

void TweenPosition::OnUpdate(float factor, bool) { SetValue(from + (to - from) * factor); }

}  // namespace engine
