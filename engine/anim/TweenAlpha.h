#pragma once
#include "engine/anim/Tweener.h"
#include "engine/Object.h"

namespace engine {

// Fades a colour target: the one set with SetTarget, else the first on the object.
class TweenAlpha : public Tweener {
public:
    float from = 1;
    float to = 1;

    float value() const;
    void SetValue(float alpha);
    // target must also be a ColorTarget; nullptr goes back to the object's own.
    void SetTarget(Component* target);

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    Handle<Component> explicitTarget;
};

}  // namespace engine
