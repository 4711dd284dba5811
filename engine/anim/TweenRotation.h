#pragma once
#include "engine/anim/Tweener.h"

namespace engine {

// Turns the object about z (local degrees).
class TweenRotation : public Tweener {
public:
    float from = 0;
    float to = 0;

    float value() const;
    void SetValue(float degrees);

protected:
    void OnUpdate(float factor, bool finished) override;

};

}  // namespace engine
