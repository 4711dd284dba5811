#pragma once
#include "engine/Action.h"
#include "engine/Component.h"

class GameUIButtons;

namespace engine {
class Templates;
class TweenAlpha;
class TweenScale;
class UISprite;
}  // namespace engine

// A free-standing timing ring of the timing-challenge layout: a ring shrinks over the circle, and a
// tap while it lies between the inner and the outer circle is a hit. Parked in its layout's idle
// list after each use and never destroyed.
class CircleTimerButton : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/CircleTimer";
    static constexpr const char* kData = "UI/CircleTimerButton";

    GameUIButtons* gameUIButtons = nullptr;
    engine::UISprite* circleButtonSprite = nullptr;
    engine::UISprite* circleButtonOutSprite = nullptr;
    engine::TweenScale* circleButtonTimingSpriteTween = nullptr;
    engine::TweenAlpha* circleButtonTweenAlpha = nullptr;
    engine::UISprite* circleButtonClickResult = nullptr;
    engine::Action circleButtonSuccessAction;
    engine::Action circleButtonFailAction;
    engine::Action circleButtonTweenScaleEndAction;
    int index = 0;
    bool pressed = false;

    // The ring's template: the content's circles with the ring's tap and tween end bound here.
    static void Register(engine::Templates& templates);

    void SetIndex(int value) { index = value; }
    void SetGameUIButtons(GameUIButtons* owner) { gameUIButtons = owner; }
    void SetCircleButtonSuccessAction(const engine::Action& action) { circleButtonSuccessAction = action; }
    void SetCircleButtonFailAction(const engine::Action& action) { circleButtonFailAction = action; }
    void SetTweenScaleEndAction(const engine::Action& action) { circleButtonTweenScaleEndAction = action; }
    void SetTimingTweenScale(float duration, float from, float to);
    void TimingTweenScaleOn();
    void TimingButtonPress();
    void TimingTweenScaleEnd();

private:
    void Park();
};
