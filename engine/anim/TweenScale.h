#pragma once
#include "engine/anim/Tweener.h"
#include "engine/Math.h"

namespace engine {

// Scales the object (local scale).
class TweenScale : public Tweener {
public:
    Vector3 from = Vector3::One();
    Vector3 to = Vector3::One();

    Vector3 value() const;
    void SetValue(Vector3 v);

protected:
    void OnUpdate(float factor, bool finished) override;

};

}  // namespace engine
