#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;

// Something with a tint that colour and alpha tweens can drive: sprite renderers, and the UI's
// widgets and panels. A panel that has an alpha but no colour overrides the alpha pair.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    virtual float GetAlpha() const { return GetColor().a; }
    virtual void SetAlpha(float alpha) {
        Color c = GetColor();
        c.a = alpha;
        SetColor(c);
    }

    // The first component of the object that is a colour target, or nullptr.
    static ColorTarget* Find(const GameObject* object);
};

}  // namespace engine
