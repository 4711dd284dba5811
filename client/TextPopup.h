#pragma once
#include "client/PopupObj.h"
#include "engine/Math.h"

#include <string>
#include <vector>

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

    // A screen's toast: the first hidden one of its pool, else a new one from the popup maker's
    // template under parent, added to the pool; white, moving from start to end over the seconds.
    // nullptr when there is no popup maker.
    static TextPopup* ShowFromPool(std::vector<TextPopup*>& pool, engine::GameObject* parent, const std::string& message,
                                   engine::Vector3 start, engine::Vector3 end, float seconds);
};
