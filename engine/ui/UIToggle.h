#pragma once
#include "engine/Object.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIEventList.h"

#include <string>

namespace engine {

class UIWidget;

// An on/off control. Toggles of the same group (other than 0) are exclusive: turning one on turns
// the others off, and a click cannot turn the last one off unless the group may be empty.
class UIToggle : public UIEventHandler {
public:
    int group = 0;
    bool optionCanBeNone = false;
    // Runs after every change of the value.
    UIEventList onChange;

    bool value() const { return on; }
    void Set(bool value, bool notify = true);

    // The widget that shows the on state (fully opaque when on, transparent when off).
    void SetActiveSprite(UIWidget* widget);
    UIWidget* activeSprite() const { return mark.Get(); }

    void OnClick() override;
    std::string Describe() const override;

private:
    void ApplyLook();
    bool on = false;
    Handle<UIWidget> mark;
};

}  // namespace engine
