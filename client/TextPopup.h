#pragma once
#include "client/PopupObj.h"
#include "engine/Math.h"

namespace engine {
class TweenPosition;
}

// A short message that floats from one position to another and hides itself at the end. It is
// not shown through `ui` and takes no part in the back-key lists.
class TextPopup : public PopupObj {
public:
    engine::TweenPosition* tweenPosition = nullptr;

    void Awake() override;
    void UIOn() override;

    void SetColor(float r, float g, float b, float a);
    void SetTween(engine::Vector3 start, engine::Vector3 end, float duration);
    void SetTween(float startX, float startY, float startZ, float endX, float endY, float endZ, float duration) {
        SetTween({startX, startY, startZ}, {endX, endY, endZ}, duration);
    }
    void TweenEnd();
};
