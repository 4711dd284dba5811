#pragma once
#include "engine/Object.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIEventList.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class UIWidget;

// A pressable control. Its event lists run for the pointer's click, press, release and hold; while
// not interactable it takes no pointer at all. Its look (the target widget's sprite and colour)
// follows its state: normal, pressed or disabled.
class UIButton : public UIEventHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    UIEventList onClick, onPress, onRelease, onHold;

    bool interactable() const override { return interactableValue; }
    void SetInteractable(bool on);
    State state() const;

    // The widget whose look changes; the widget on the button's own object unless set.
    void SetTarget(UIWidget* widget);
    UIWidget* target() const;

    // The sprite the target shows in the normal state; setting it shows it at once unless pressed
    // or disabled. Empty pressed or disabled sprites fall back to the normal one.
    const std::string& normalSprite() const;
    void SetNormalSprite(std::string_view name);
    std::string pressedSprite, disabledSprite;

    // The target's colour in the normal state (taken from the target when first needed unless set);
    // unset pressed, hover and disabled colours fall back to it.
    Color defaultColor() const;
    void SetDefaultColor(Color c);
    std::optional<Color> pressedColor, hoverColor, disabledColor;

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnHold() override;

    std::string Describe() const override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void ApplyLook();
    void CaptureDefaults() const;

    Handle<UIWidget> targetWidget;
    bool interactableValue = true;
    bool pressedNow = false;
    bool spriteSet = false, colorSet = false;
    mutable bool captured = false;
    mutable std::string normalSpriteName;
    mutable Color normalColor;
};

}  // namespace engine
