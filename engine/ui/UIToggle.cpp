/*
 * Keeps an on/off value, its mark's opacity and its change notices in step, and switches the rest
 * of its group off when it turns on.
 */
#include "engine/ui/UIToggle.h"

#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UIToggle::Set(bool value, bool notify) {
    // Besides saving needless notices, this ends the calls between group members.
    if (value == on) return;
    // Stored before the others are switched off, so their onChange handlers, which run before this
    // one's, already see the new value.
    on = value;
    if (on && group != 0) {
        for (UIToggle* other : ui().Toggles(group)) {
            if (other != this) other->Set(false, notify);
        }
    }
    ApplyLook();
    if (notify) onChange.Execute();
}

void UIToggle::SetActiveSprite(UIWidget* widget) {
    mark = widget;
    ApplyLook();
}

void UIToggle::ApplyLook() {
    if (UIWidget* w = mark.Get()) w->SetAlpha(on ? 1.0f : 0.0f);
}

void UIToggle::OnClick() {
    if (on && group != 0 && !optionCanBeNone) return;
    Set(!on);
}

std::string UIToggle::Describe() const { return on ? "[toggle] on" : "[toggle] off"; }

}  // namespace engine
