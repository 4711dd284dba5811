/*
 * Blends two colours by the tween's factor and writes the result to a colour target, which is
 * looked up again at each read and write.
 */
#include "engine/anim/TweenColor.h"

#include "engine/Log.h"
#include "engine/render/ColorTarget.h"

namespace engine {
namespace {

ColorTarget* TargetOf(const Handle<Component>& explicitTarget, const GameObject* own) {
    if (explicitTarget.Id().IsNone()) return ColorTarget::Find(own);
    return dynamic_cast<ColorTarget*>(explicitTarget.Get());
}

}  // namespace

Color TweenColor::value() const {
    const ColorTarget* t = TargetOf(explicitTarget, gameObject());
    return t ? t->GetColor() : Color::White();
}

void TweenColor::SetValue(Color v) {
    if (ColorTarget* t = TargetOf(explicitTarget, gameObject())) t->SetColor(v);
}

void TweenColor::SetTarget(Component* target) {
    // A component without a colour is refused and the earlier target stays; nullptr passes and
    // clears it.
    if (target && !dynamic_cast<ColorTarget*>(target)) {
        Log::Warning("TweenColor on '{}': '{}' has no colour to tween", name(), target->name());
        return;
    }
    explicitTarget = target;
}

void TweenColor::OnUpdate(float factor, bool) {
    // Each channel, alpha included, moves on its own: red from 0.2 to 1 at factor 0.5 is 0.6.
    SetValue(Color{from.r + (to.r - from.r) * factor, from.g + (to.g - from.g) * factor, from.b + (to.b - from.b) * factor,
                   from.a + (to.a - from.a) * factor});
}

}  // namespace engine
