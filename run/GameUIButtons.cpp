/*
 * Runs one layout of the action buttons: it finds the parts, shows and hides them, and gives a
 * boss fight its timing rings, result overlays and click gauge marks. Awake fills in the links,
 * and the other methods work through those links, skipping an absent part. Presses are passed on
 * to whatever actions are installed. Free-standing rings circulate through an idle list:
 * CircleTimerButtonOn takes one from it or makes one from the template, and
 * CircleButtonScaleTweenEnd puts it back for a later call.
 */
#include "run/GameUIButtons.h"

#include "client/SpriteAnimation.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenScale.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "run/CircleTimerButton.h"

#include <algorithm>
#include <cmath>

namespace {

const engine::Color kHit{0.67f, 0.9f, 1, 0.6f};
const engine::Color kMiss{1, 0.1f, 0, 0.6f};
const engine::Color kAttackHit{0, 0, 1, 0.6f};

void Show(engine::UISprite* overlay, bool shown) {
    if (overlay != nullptr) overlay->gameObject()->SetActive(shown);
}

void ShowIn(engine::UISprite* overlay, engine::Color color) {
    if (overlay == nullptr) return;
    overlay->SetColor(color);
    overlay->gameObject()->SetActive(true);
}

void Blink(engine::TweenAlpha* tween, bool on) {
    if (tween != nullptr) tween->SetEnabled(on);
}

void White(engine::UISprite* face) {
    if (face != nullptr) face->SetColor(engine::Color::White());
}

constexpr const char* kGaugeFillSprite = "gauge_fill";
constexpr float kTargetBlinkSeconds = 0.1f;

template <typename T>
T* Part(engine::GameObject* root, const char* path) {
    return engine::FindChildComponent<T>(root, path);
}

}  // namespace

void GameUIButtons::Awake() {
    // A layout on the screen's panel skips the lookups below, so its links have to be set from
    // outside and onScreenPanel has to be true before Awake runs. In the other layouts a link that
    // is already set is kept.
    if (onScreenPanel) return;
    if (!jumpButton) jumpButton = engine::FindChild(gameObject(), "JumpButton");
    if (!attackButton) attackButton = engine::FindChild(gameObject(), "AttackButton");
    if (!guardButton) guardButton = engine::FindChild(gameObject(), "GuardButton");
    if (!spGauge) spGauge = engine::FindChild(gameObject(), "SpGauge");
    if (!skillButton) {
        if (engine::GameObject* skill = engine::FindChild(gameObject(), "SkillButton")) skillButton = skill->GetComponent<engine::UIButton>();
    }
    engine::GameObject* root = gameObject();
    // The sprites and the alpha tweens sit on the buttons themselves, so these lookups have to
    // follow the ones that fill attackButton and jumpButton.
    if (!attackButtonSprite && attackButton) attackButtonSprite = attackButton->GetComponent<engine::UISprite>();
    if (!jumpButtonSprite && jumpButton) jumpButtonSprite = jumpButton->GetComponent<engine::UISprite>();
    if (!attackButtonTimingSpriteTween) attackButtonTimingSpriteTween = Part<engine::TweenScale>(root, "AttackButton/TimingRing");
    if (!jumpButtonTimingSpriteTween) jumpButtonTimingSpriteTween = Part<engine::TweenScale>(root, "JumpButton/TimingRing");
    if (!attackButtonTweenAlpha && attackButton) attackButtonTweenAlpha = attackButton->GetComponent<engine::TweenAlpha>();
    if (!jumpButtonTweenAlpha && jumpButton) jumpButtonTweenAlpha = jumpButton->GetComponent<engine::TweenAlpha>();
    if (!attackButtonClickResult) attackButtonClickResult = Part<engine::UISprite>(root, "AttackButton/Result");
    if (!jumpButtonClickResult) jumpButtonClickResult = Part<engine::UISprite>(root, "JumpButton/Result");
    if (!circleButtonClickResult) circleButtonClickResult = Part<engine::UISprite>(root, "CircleButton/Result");
    if (!clickGauge) clickGauge = Part<engine::UIProgressBar>(root, "ClickGauge");
    if (!clickSuccessGauge) clickSuccessGauge = Part<engine::UIProgressBar>(root, "ClickGauge/Success");
    if (!clickGaugeTarget) clickGaugeTarget = Part<engine::UISprite>(root, "ClickGauge/Target");
    if (!clickGaugeTargetAnimation && clickGaugeTarget) {
        clickGaugeTargetAnimation = clickGaugeTarget->GetComponent<SpriteAnimation>();
        if (!clickGaugeTargetAnimation) {
            // The marker blinks between its own picture and the gauge's fill while its window is open.
            clickGaugeTargetAnimation = clickGaugeTarget->gameObject()->AddComponent<SpriteAnimation>();
            clickGaugeTargetAnimation->sprites = {clickGaugeTarget->spriteName(), kGaugeFillSprite};
            clickGaugeTargetAnimation->delay = kTargetBlinkSeconds;
        }
    }
    if (!clickGaugeTween && clickGauge) clickGaugeTween = clickGauge->gameObject()->GetComponent<engine::TweenPosition>();
    if (!clickGaugeSuccessEffectObj) clickGaugeSuccessEffectObj = engine::FindChild(root, "ClickGauge/SuccessMark");
    if (!clickGaugeFailEffectObj) clickGaugeFailEffectObj = engine::FindChild(root, "ClickGauge/FailMark");
    if (!jumpSuccessEffect) jumpSuccessEffect = Part<engine::ParticleSystem>(root, "JumpSuccessEffect");
    if (!circleSuccessEffect) circleSuccessEffect = Part<engine::ParticleSystem>(root, "CircleSuccessEffect");
}

void GameUIButtons::SetShown(bool shown) {
    if (!onScreenPanel) {
        gameObject()->SetActive(shown);
        return;
    }
    if (shown == !partsHidden) return;
    if (!shown) {
        engine::GameObject* skill = skillButton ? skillButton->gameObject() : nullptr;
        for (engine::GameObject* part : {jumpButton, attackButton, guardButton, spGauge, skill}) {
            // Only parts that are active now are listed. With the jump button on and the guard
            // button off, hiddenParts gets the jump button alone, and showing the layout again
            // turns on just that one.
            if (part == nullptr || !part->activeSelf()) continue;
            part->SetActive(false);
            hiddenParts.push_back(part);
        }
    } else {
        for (engine::GameObject* part : hiddenParts) part->SetActive(true);
        // An entry left over from this hide would be turned on after the next one too, even if the
        // run had switched that button off in between.
        hiddenParts.clear();
    }
    partsHidden = !shown;
}

bool GameUIButtons::IsShown() const { return onScreenPanel ? !partsHidden : gameObject()->activeSelf(); }

void GameUIButtons::AttackButtonPress() {
    if (attackButtonSprite) attackButtonSprite->SetSpriteName("btn_attack_02");
    if (attackButtonAction) attackButtonAction();
}

void GameUIButtons::JumpButtonPress() {
    if (jumpButtonAction) jumpButtonAction();
}

void GameUIButtons::CircleButtonPress() {
    if (circleButtonAction) circleButtonAction();
}

// On and off here mean blinking or still: the attack button's object stays as it is, while
// SetJumpButtonOn shows or hides the jump button's object. Only switching off clears the result,
// so a result already shown survives switching on.
void GameUIButtons::SetAttackButtonOn(bool on) {
    White(attackButtonSprite);
    Blink(attackButtonTweenAlpha, on);
    if (!on) Show(attackButtonClickResult, false);
}

void GameUIButtons::SetJumpButtonOn(bool on) {
    White(jumpButtonSprite);
    if (jumpButton) jumpButton->SetActive(on);
    if (!on) Show(jumpButtonClickResult, false);
}

// The button is moved even when it is being switched off. The last result is cleared in both
// cases, so a new ring does not start under an old hit or miss tint.
void GameUIButtons::SetTimingButtonOn(bool on, float x, float y) {
    if (jumpButton) {
        jumpButton->transform().SetLocalPosition({x, y, 0});
        jumpButton->SetActive(on);
    }
    White(jumpButtonSprite);
    Show(jumpButtonClickResult, false);
    if (on && jumpButtonTimingSpriteTween) {
        jumpButtonTimingSpriteTween->ResetToBeginning();
        jumpButtonTimingSpriteTween->PlayForward();
    }
}

// The gap is the distance between the x scales of the face and the ring, in either direction. With
// the face at 1, a ring at 1.12 or 0.88 gives 0.12, inside kTimingHitGap of 0.15, and a ring at
// 1.2 gives 0.2, outside it. A missing part counts as scale 1.
float GameUIButtons::GetTimingScaleGap() const {
    const float face = jumpButtonSprite ? jumpButtonSprite->transform().localScale().x : 1;
    const float ring = jumpButtonTimingSpriteTween ? jumpButtonTimingSpriteTween->transform().localScale().x : 1;
    return std::fabs(face - ring);
}

void GameUIButtons::SetAttackButtonSuccess() {
    Blink(attackButtonTweenAlpha, false);
    ShowIn(attackButtonClickResult, kAttackHit);
}

void GameUIButtons::SetAttackButtonFail() { Blink(attackButtonTweenAlpha, false); }

void GameUIButtons::SetJumpButtonSuccess() {
    ShowIn(jumpButtonClickResult, kHit);
    if (jumpSuccessEffect) jumpSuccessEffect->Play();
}

void GameUIButtons::SetJumpButtonFail() {
    if (jumpSuccessEffect) jumpSuccessEffect->Stop();
    ShowIn(jumpButtonClickResult, kMiss);
}

void GameUIButtons::SetCircleButtonSuccess() { ShowIn(circleButtonClickResult, kHit); }

void GameUIButtons::SetCircleButtonFail() {
    if (circleSuccessEffect) circleSuccessEffect->Stop();
    ShowIn(circleButtonClickResult, kMiss);
}

// Returns null when no idle ring is left and either the layout names no template or the made
// object has no CircleTimerButton, so the caller has to check the result.
CircleTimerButton* GameUIButtons::CircleTimerButtonOn(float duration, float from, float to, float x, float y,
                                                      const engine::Action& successAction,
                                                      const engine::Action& failAction) {
    // A new ring ends the last hit's effect.
    if (circleSuccessEffect) circleSuccessEffect->Stop();
    CircleTimerButton* ring = nullptr;
    if (!disableCircleTimerButtonList.empty()) {
        // The ring that has been idle longest goes first. It leaves the idle list at once so that
        // two calls can't get the same ring, but it stays in circleTimerButtonList, which holds
        // each ring made here.
        ring = disableCircleTimerButtonList.front();
        disableCircleTimerButtonList.erase(disableCircleTimerButtonList.begin());
    } else {
        if (circleButtonObj.empty()) return nullptr;
        engine::GameObject* made = engine::Application::Current()->templates().Instantiate(circleButtonObj, gameObject());
        ring = made != nullptr ? made->GetComponent<CircleTimerButton>() : nullptr;
        if (ring == nullptr) return nullptr;
        ring->transform().SetLocalScale(engine::Vector3::One());
        // The index is read before the ring is added, so the first ring gets 0 and the third gets
        // 2. A reused ring skips this block and is not numbered again.
        ring->SetIndex(static_cast<int>(circleTimerButtonList.size()));
        ring->SetGameUIButtons(this);
        circleTimerButtonList.push_back(ring);
    }
    ring->transform().SetLocalPosition({x, y, 1});
    ring->gameObject()->SetActive(true);
    Show(ring->circleButtonClickResult, false);
    ring->SetTimingTweenScale(duration, from, to);
    ring->SetCircleButtonSuccessAction(successAction);
    ring->SetCircleButtonFailAction(failAction);
    // The hit and miss actions come with this call, while the end action is the layout's own; all
    // are in place before TimingTweenScaleOn starts the ring.
    ring->SetTweenScaleEndAction(circleButtonTweenScaleEndAction);
    ring->TimingTweenScaleOn();
    return ring;
}

void GameUIButtons::CircleButtonScaleTweenEnd(CircleTimerButton* ring) {
    if (ring == nullptr) return;
    // A ring reported twice is listed once; with two entries, two later calls would share one ring
    // and the second would overwrite the first's timing and actions.
    if (std::find(disableCircleTimerButtonList.begin(), disableCircleTimerButtonList.end(), ring) ==
        disableCircleTimerButtonList.end()) {
        disableCircleTimerButtonList.push_back(ring);
    }
}

void GameUIButtons::CircleButtonSuccessEffectOn(engine::Vector3 position) {
    if (!circleSuccessEffect) return;
    circleSuccessEffect->transform().SetPosition(position);
    circleSuccessEffect->gameObject()->SetActive(true);
    circleSuccessEffect->Play();
}

engine::Routine GameUIButtons::ClickGaugeSuccess() {
    if (clickGaugeSuccessEffectObj) clickGaugeSuccessEffectObj->SetActive(true);
    co_await engine::WaitForSeconds(1);
    if (clickGaugeSuccessEffectObj) clickGaugeSuccessEffectObj->SetActive(false);
}

// Shows the fail mark for one second while the gauge's position tween plays from its beginning.
// The tween is disabled after that second whether or not it has finished.
engine::Routine GameUIButtons::ClickGaugeFail() {
    if (clickGaugeFailEffectObj) clickGaugeFailEffectObj->SetActive(true);
    if (clickGaugeTween) {
        clickGaugeTween->SetEnabled(true);
        clickGaugeTween->ResetToBeginning();
        clickGaugeTween->PlayForward();
    }
    co_await engine::WaitForSeconds(1);
    if (clickGaugeTween) clickGaugeTween->SetEnabled(false);
    if (clickGaugeFailEffectObj) clickGaugeFailEffectObj->SetActive(false);
}

void GameUIButtons::SetButtonMode(int mode) {
    const bool aside = mode == 1 || mode == 3;
    if (!aside && mode != 2) return;
    if (jumpButton) {
        jumpButton->transform().SetLocalPosition(aside ? engine::Vector3{-800, -400, 0} : engine::Vector3{800, -400, 0});
        // In mode 2 the jump takes a tap almost anywhere on the screen.
        if (auto* area = jumpButton->GetComponent<engine::UIBoxCollider>()) {
            // The area is centred relative to the button. In mode 2 the button stands at (800,
            // -400), so with an unscaled button the offset puts the centre at (0, -100), and the
            // size covers x from -1200 to 1200 and y from -550 to 350 in the layout.
            area->center = aside ? engine::Vector3{0, 0, 0} : engine::Vector3{-800, 300, 0};
            area->size = aside ? engine::Vector3{240, 240, 0} : engine::Vector3{2400, 900, 0};
        }
    }
    for (engine::GameObject* button : {attackButton, guardButton}) {
        if (button) button->SetActive(aside);
    }
    if (skillButton) {
        skillButton->transform().SetLocalPosition(aside ? engine::Vector3{530, -415, -1} : engine::Vector3{820, -130, -1});
        skillButton->gameObject()->SetActive(true);
    }
}
