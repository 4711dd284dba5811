#pragma once
#include "engine/Component.h"

class BuffData;

namespace engine {
class TweenPosition;
class UILabel;
}  // namespace engine

// The slide-in panel that names a buff just taken. Built in code when the screen gives no panel.
class BuffInfoUI : public engine::Component {
public:
    engine::TweenPosition* tweenPosition = nullptr;
    engine::UILabel* titleLabel = nullptr;
    engine::UILabel* explainLabel = nullptr;

    void Awake() override;
    // The buff's name and its explanation ("_info" after the row's explanation code).
    void Init(const BuffData& buff);
    // Shows the panel and slides it in from the start.
    void TweenStart();
    // The slide-in's end: the panel hides.
    void TweenEnd();
};
