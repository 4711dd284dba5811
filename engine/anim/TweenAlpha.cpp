/*
 * Writes the alpha between from and to that the tween's factor gives, looking the colour target up
 * again at each read and write.
 */
#include "engine/anim/TweenAlpha.h"

#include "engine/Log.h"
#include "engine/render/ColorTarget.h"

namespace engine {
namespace {

ColorTarget* TargetOf(const Handle<Component>& explicitTarget, const GameObject* own) {
    if (explicitTarget.Id().IsNone()) return ColorTarget::Find(own);
    // A set handle that yields null gives null here, without falling back to the object's own
    // target.
    return dynamic_cast<ColorTarget*>(explicitTarget.Get());
}

}  // namespace

float TweenAlpha::value() const {
    const ColorTarget* t = TargetOf(explicitTarget, gameObject());
    return t ? t->GetAlpha() : 1.0f;
}

void TweenAlpha::SetValue(float v) {
    if (ColorTarget* t = TargetOf(explicitTarget, gameObject())) t->SetAlpha(v);
}

void TweenAlpha::SetTarget(Component* target) {
    if (target && !dynamic_cast<ColorTarget*>(target)) {
        Log::Warning("TweenAlpha on '{}': '{}' has no colour to tween", name(), target->name());
        return;
    }
    explicitTarget = target;
}

void TweenAlpha::OnUpdate(float factor, bool) {
    // From 1 to 0, factor 0.25 gives 0.75.
    SetValue(from + (to - from) * factor);
}

}  // namespace engine
