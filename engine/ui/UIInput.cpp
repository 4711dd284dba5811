#include "engine/ui/UIInput.h"

#include "engine/Input.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"

#include <fmt/format.h>

namespace engine {

void UIInput::SetValue(std::string_view value, bool notify) {
    std::u32string codes = UIText::Decode(value);
    if (characterLimit > 0 && codes.size() > static_cast<size_t>(characterLimit)) codes.resize(static_cast<size_t>(characterLimit));
    std::string v = UIText::Encode(codes);
    if (v == text) return;
    text = std::move(v);
    UpdateLabel();
    if (notify) onChange.Execute();
}

bool UIInput::isSelected() const { return ui().selectedObject() == gameObject(); }

void UIInput::SetLabel(UILabel* l) {
    shownOn = l;
    UpdateLabel();
}

void UIInput::UpdateLabel() {
    if (UILabel* l = shownOn.Get()) l->SetText(text.empty() ? defaultText : text);
}

void UIInput::OnSelect(bool) { UpdateLabel(); }

void UIInput::UIUpdate() {
    if (!isSelected()) return;
    const std::u32string typed = UIText::Decode(Input::inputString());
    bool submit = Input::GetKeyDown(KeyCode::Return);
    std::u32string codes = UIText::Decode(text);
    bool changed = false;
    for (const char32_t c : typed) {
        if (c == '\b') {
            if (!codes.empty()) {
                codes.pop_back();
                changed = true;
            }
        } else if (c == '\n' || c == '\r') {
            submit = true;
            break;
        } else if (c >= 0x20 && (characterLimit <= 0 || codes.size() < static_cast<size_t>(characterLimit))) {
            codes.push_back(c);
            changed = true;
        }
    }
    if (changed) SetValue(UIText::Encode(codes));
    if (submit) {
        onSubmit.Execute();
        if (isSelected()) ui().SetSelection(nullptr);
    }
}

std::string UIInput::Describe() const { return fmt::format("[input] \"{}\"", text); }

}  // namespace engine
