#pragma once
#include "engine/anim/Tweener.h"
#include "engine/Math.h"

namespace engine {

// Moves the object's local position (its world position when worldSpace is set).
class TweenPosition : public Tweener {
public:
    Vector3 from{};
    Vector3 to{};

    Vector3 value() const;
    void SetValue(Vector3 v);
    bool worldSpace = false;

protected:
    void OnUpdate(float factor, bool finished) override;

};

}  // namespace engine
