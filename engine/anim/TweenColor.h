#pragma once
#include "engine/anim/Tweener.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

// Tints a colour target: the one set with SetTarget, else the first on the object.
class TweenColor : public Tweener {
public:
    Color from = Color::White();
    Color to = Color::White();

    Color value() const;
    void SetValue(Color color);
    // target must also be a ColorTarget; nullptr goes back to the object's own.
    void SetTarget(Component* target);

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    Handle<Component> explicitTarget;
};

}  // namespace engine
