/*
 * Registers the ring's template and settles each showing by comparing scales. The template's maker
 * binds the button press and the tween's end to the component, and TimingTweenScaleOn arms it.
 * After that either a tap or the tween's end reports through the stored actions, and both paths
 * finish in Park, which hands the ring to its GameUIButtons and switches it off.
 */
#include "run/CircleTimerButton.h"

#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenScale.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "run/GameUIButtons.h"

void CircleTimerButton::Register(engine::Templates& templates) {
    if (templates.Contains(kTemplate)) return;
    // The maker keeps a reference to the registry and uses it at each instantiation, so the
    // registry must stay alive and in place as long as the maker can run.
    templates.Register(kTemplate, [&templates](engine::GameObject* parent) {
        return templates.InstantiateData(kData, parent, [](engine::GameObject* root) {
            auto* ring = root->AddComponent<CircleTimerButton>();
            ring->circleButtonSprite = engine::FindChildComponent<engine::UISprite>(root, "In");
            ring->circleButtonOutSprite = engine::FindChildComponent<engine::UISprite>(root, "Out");
            ring->circleButtonTimingSpriteTween = engine::FindChildComponent<engine::TweenScale>(root, "Ring");
            ring->circleButtonTweenAlpha = root->GetComponent<engine::TweenAlpha>();
            ring->circleButtonClickResult = engine::FindChildComponent<engine::UISprite>(root, "Result");
            if (auto* button = root->GetComponent<engine::UIButton>()) {
                button->onPress.Add(engine::Action::Of(ring, &CircleTimerButton::TimingButtonPress));
            }
            if (ring->circleButtonTimingSpriteTween != nullptr) {
                ring->circleButtonTimingSpriteTween->AddOnFinished(
                    engine::Action::Of(ring, &CircleTimerButton::TimingTweenScaleEnd));
            }
        });
    });
}

void CircleTimerButton::SetTimingTweenScale(float duration, float from, float to) {
    if (circleButtonTimingSpriteTween == nullptr) return;
    circleButtonTimingSpriteTween->duration = duration;
    // The same factor goes to all axes, because the tap judges the ring by its x scale alone.
    circleButtonTimingSpriteTween->from = {from, from, from};
    circleButtonTimingSpriteTween->to = {to, to, to};
}

void CircleTimerButton::TimingTweenScaleOn() {
    // A tap leaves this true, so without the reset a reused ring would ignore its next tap.
    pressed = false;
    if (circleButtonTimingSpriteTween == nullptr) return;
    circleButtonTimingSpriteTween->ResetToBeginning();
    circleButtonTimingSpriteTween->PlayForward();
}

void CircleTimerButton::TimingButtonPress() {
    if (pressed) return;
    pressed = true;
    // An unset outer circle counts as 1, an unset inner circle or ring as 0. With inner 0.5 and
    // outer 1, a ring at 0.8 is a hit, while 1.2 and 0.4 both fail.
    const float out = circleButtonOutSprite != nullptr ? circleButtonOutSprite->transform().localScale().x : 1;
    const float in = circleButtonSprite != nullptr ? circleButtonSprite->transform().localScale().x : 0;
    const float ring =
        circleButtonTimingSpriteTween != nullptr ? circleButtonTimingSpriteTween->transform().localScale().x : 0;
    // Both circles' own scales still count as a hit.
    if (in <= ring && ring <= out) {
        if (gameUIButtons != nullptr) gameUIButtons->CircleButtonSuccessEffectOn(transform().position());
        if (circleButtonSuccessAction) circleButtonSuccessAction();
    } else if (circleButtonFailAction) {
        circleButtonFailAction();
    }
    // Parked last, so the success or fail action runs while the ring is still active and not yet
    // handed back.
    Park();
}

void CircleTimerButton::TimingTweenScaleEnd() {
    // A tapped ring is hidden at once, so its tween never reaches this end.
    if (circleButtonTweenScaleEndAction) circleButtonTweenScaleEndAction();
    // Letting the time run out counts as a failure, reported after the end action.
    if (circleButtonFailAction) circleButtonFailAction();
    Park();
}

void CircleTimerButton::Park() {
    if (gameUIButtons != nullptr) gameUIButtons->CircleButtonScaleTweenEnd(this);
    gameObject()->SetActive(false);
}
