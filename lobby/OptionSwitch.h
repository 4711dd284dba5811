#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class TweenPosition;
class UISprite;
}  // namespace engine
class OptionUI;

// One on/off switch of the settings panel: a track and a knob that slides to its side.
class OptionSwitch : public engine::Component {
public:
    OptionUI* optionUI = nullptr;
    engine::UISprite* switchBGSprite = nullptr;
    engine::UISprite* switchSprite = nullptr;
    // 1 effects, 2 music, 3 vibration, 4 push, 5 night push.
    int switchIndex = 0;
    engine::TweenPosition* tweenPosition = nullptr;
    // A slide runs: taps wait for its end.
    bool switchMove = false;
    engine::Color bgOnColor = engine::Color::Clear();
    engine::Color bgOffColor = engine::Color::Clear();
    engine::Color switchOnColor = engine::Color::Clear();
    engine::Color switchOffColor = engine::Color::Clear();

    static constexpr float kKnobX = 70;

    // Takes its track ("BG"), its knob ("Switch") with the slide, and its own button.
    void Awake() override;
    // Shows a state without a slide; unset colours take the panel's defaults.
    void Init(bool on);
    void SwitchClick();
    void TweenPositionStart(bool on);
    void TweenPositionEnd();
    // The knob's side: on is right.
    bool KnobOn() const;

private:
    void TakeParts();
    void Colour(bool on);
};
