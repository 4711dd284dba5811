#pragma once
#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

class CircleTimerButton;
class SpriteAnimation;

namespace engine {
class GameObject;
class ParticleSystem;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UIButton;
class UIProgressBar;
class UISprite;
}  // namespace engine

// One layout of the run's action buttons; the in-run screen shows exactly one at a time. A layout
// of its own object shows and hides with it. The normal layout shares the screen's panel with
// everything else on it, so it shows and hides its buttons one by one instead. The boss fights
// drive the timing rings, the overlays and the click gauge; every overlay and effect the layout
// lacks is skipped.
class GameUIButtons : public engine::Component {
public:
    // What a boss counts as a hit of the jump timing ring.
    static constexpr float kTimingHitGap = 0.15f;

    engine::GameObject* jumpButton = nullptr;
    engine::GameObject* attackButton = nullptr;
    engine::GameObject* guardButton = nullptr;
    engine::GameObject* spGauge = nullptr;
    engine::UIButton* skillButton = nullptr;
    engine::UISprite* attackButtonSprite = nullptr;
    engine::TweenScale* attackButtonTimingSpriteTween = nullptr;
    engine::UISprite* jumpButtonSprite = nullptr;
    engine::TweenScale* jumpButtonTimingSpriteTween = nullptr;
    engine::TweenAlpha* attackButtonTweenAlpha = nullptr;
    engine::TweenAlpha* jumpButtonTweenAlpha = nullptr;
    engine::UISprite* attackButtonClickResult = nullptr;
    engine::UISprite* jumpButtonClickResult = nullptr;
    // The template of a free-standing timing ring; empty for a layout without rings.
    std::string circleButtonObj;
    engine::UISprite* circleButtonClickResult = nullptr;
    engine::UIProgressBar* clickGauge = nullptr;
    engine::UIProgressBar* clickSuccessGauge = nullptr;
    // The gauge's window marker, placed and sized in UI points along the gauge by a boss.
    engine::UISprite* clickGaugeTarget = nullptr;
    SpriteAnimation* clickGaugeTargetAnimation = nullptr;
    engine::TweenPosition* clickGaugeTween = nullptr;
    engine::GameObject* clickGaugeSuccessEffectObj = nullptr;
    engine::GameObject* clickGaugeFailEffectObj = nullptr;
    engine::ParticleSystem* jumpSuccessEffect = nullptr;
    engine::ParticleSystem* circleSuccessEffect = nullptr;
    // Installed by a boss; none by default.
    engine::Action attackButtonAction;
    engine::Action jumpButtonAction;
    engine::Action circleButtonAction;
    engine::Action circleButtonTweenScaleEndAction;
    std::vector<CircleTimerButton*> circleTimerButtonList;
    std::vector<CircleTimerButton*> disableCircleTimerButtonList;
    // Set for the normal layout, whose buttons stand on the screen's panel.
    bool onScreenPanel = false;

    // A layout of its own object finds its buttons among its children unless they are linked.
    void Awake() override;
    void SetShown(bool shown);
    bool IsShown() const;

    void AttackButtonPress();
    void JumpButtonPress();
    void CircleButtonPress();
    void SetAttackButtonOn(bool on);
    void SetJumpButtonOn(bool on);
    void SetTimingButtonOn(bool on, float x, float y);
    float GetTimingScaleGap() const;
    void SetAttackButtonSuccess();
    void SetAttackButtonFail();
    void SetJumpButtonSuccess();
    void SetJumpButtonFail();
    void SetCircleButtonSuccess();
    void SetCircleButtonFail();
    // A timing ring at local (x, y) shrinking from `from` to `to` over duration, reusing an idle one.
    CircleTimerButton* CircleTimerButtonOn(float duration, float from, float to, float x, float y,
                                           const engine::Action& successAction, const engine::Action& failAction);
    // The ring goes to the idle list.
    void CircleButtonScaleTweenEnd(CircleTimerButton* ring);
    void CircleButtonSuccessEffectOn(engine::Vector3 position);
    engine::Routine ClickGaugeSuccess();
    engine::Routine ClickGaugeFail();
    void SetButtonMode(int mode);

private:
    // The normal layout's buttons hidden with it, brought back when it shows again; a button the
    // run had hidden before stays hidden.
    std::vector<engine::GameObject*> hiddenParts;
    bool partsHidden = false;
};
