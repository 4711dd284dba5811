/*
 * Keeps a button's state and turns it into the target's sprite and colour. Pointer events and
 * setters change the flags, state() derives the state from them, and ApplyLook shows it. The
 * target's own look is captured lazily as the normal one, so it has to be read before a pressed or
 * disabled look covers it.
 */
#include "engine/ui/UIButton.h"

#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UIButton::SetTarget(UIWidget* widget) {
    targetWidget = widget;
    // The next use reads the normal colour from the new target; a normal sprite name already held
    // is kept.
    captured = false;
}

UIWidget* UIButton::target() const {
    if (UIWidget* w = targetWidget.Get()) return w;
    return gameObject()->GetComponent<UIWidget>();
}

void UIButton::CaptureDefaults() const {
    if (captured) return;
    const UIWidget* w = target();
    // Without a target nothing is marked as captured, so a later call tries again.
    if (!w) return;
    captured = true;
    normalColor = w->color();
    if (const auto* s = dynamic_cast<const UISprite*>(w); s && normalSpriteName.empty()) normalSpriteName = s->spriteName();
}

const std::string& UIButton::normalSprite() const {
    CaptureDefaults();
    return normalSpriteName;
}

void UIButton::SetNormalSprite(std::string_view name) {
    CaptureDefaults();
    normalSpriteName = std::string(name);
    spriteSet = true;
    ApplyLook();
}

Color UIButton::defaultColor() const {
    CaptureDefaults();
    return normalColor;
}

void UIButton::SetDefaultColor(Color c) {
    CaptureDefaults();
    normalColor = c;
    colorSet = true;
    ApplyLook();
}

void UIButton::SetInteractable(bool on) {
    if (on == interactableValue) return;
    CaptureDefaults();
    interactableValue = on;
    // The press ends here without onRelease, and OnPress ignores the pointer's later release while
    // the button is disabled.
    if (!on) pressedNow = false;
    ApplyLook();
}

UIButton::State UIButton::state() const {
    if (!interactableValue) return State::Disabled;
    return pressedNow ? State::Pressed : State::Normal;
}

void UIButton::ApplyLook() {
    CaptureDefaults();
    UIWidget* w = target();
    if (!w) return;
    const State s = state();
    const Color c = s == State::Disabled ? disabledColor.value_or(normalColor)
                    : s == State::Pressed ? pressedColor.value_or(normalColor)
                                          : normalColor;
    // A button changes only the looks it was given, so a screen may set the target's sprite and
    // colour itself.
    if (colorSet || pressedColor || disabledColor) w->SetColor(c);
    // A pressed or disabled sprite alone is enough to start swapping, as the normal one must then
    // be put back afterwards.
    const bool swapsSprites = spriteSet || !pressedSprite.empty() || !disabledSprite.empty();
    if (auto* sprite = dynamic_cast<UISprite*>(w); sprite && swapsSprites && !normalSpriteName.empty()) {
        const std::string& other = s == State::Disabled ? disabledSprite : s == State::Pressed ? pressedSprite : normalSpriteName;
        sprite->SetSpriteName(other.empty() ? normalSpriteName : other);
    }
}

void UIButton::Start() { CaptureDefaults(); }

// An object hidden while held must not come back looking pressed; onRelease is not run for it.
void UIButton::OnDisable() {
    if (pressedNow) {
        pressedNow = false;
        ApplyLook();
    }
}

void UIButton::OnPress(bool pressed) {
    if (!interactableValue) return;
    pressedNow = pressed;
    // The look changes before the event list runs, so handlers see the new state.
    ApplyLook();
    (pressed ? onPress : onRelease).Execute();
}

void UIButton::OnClick() {
    if (interactableValue) onClick.Execute();
}

void UIButton::OnHold() {
    if (interactableValue) onHold.Execute();
}

std::string UIButton::Describe() const { return interactableValue ? "[button]" : "[button disabled]"; }

}  // namespace engine
