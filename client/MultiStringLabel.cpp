/*
 * Applies font, style and translated text to a label, and can do so repeatedly. SetLabel does the
 * work for one label; the two static walks run it over a whole object tree. The stored code and
 * first position are what keep a repeat from translating a translation or moving the label
 * further.
 */
#include "client/MultiStringLabel.h"

#include "client/LabelSetting.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "online/LoginManager.h"

namespace {

// The platform's built-in font.
constexpr const char* kBuiltinFont = "Arial";

// Without the text table the code comes back as the text and counts as not found.
std::string Lookup(const std::string& code, bool& found) {
    if (MultiString::instance == nullptr) {
        found = false;
        return code;
    }
    return MultiString::instance->GetString(code, found);
}

template <typename F>
void Walk(engine::GameObject* node, const F& visit) {
    visit(node);
    for (engine::Transform* child : node->transform().Children()) Walk(child->gameObject(), visit);
}

}  // namespace

void MultiStringLabel::Awake() {
    if (!applied) SetLabel();
}

void MultiStringLabel::SetLabel() {
    applied = true;
    engine::UILabel* label = GetComponent<engine::UILabel>();
    if (label == nullptr) return;
    engine::Transform& t = transform();
    if (!positionCheck) {
        labelPosition = t.localPosition();
        positionCheck = true;
    }
    bool bold = LoginManager::fontBold;
    if (const LabelSetting* setting = GetComponent<LabelSetting>()) {
        if (setting->fontNum == 2) {
            label->SetFont(kBuiltinFont);
            // The built-in font sits higher on its line.
            t.SetLocalPosition(labelPosition + engine::Vector3{0, -3, 0});
        } else if (setting->fontNum != -1) {
            // An index outside the font list keeps the current font, but the position is still
            // reset below.
            if (setting->fontNum >= 0 && setting->fontNum < static_cast<int>(LoginManager::fonts.size())) {
                label->SetFont(LoginManager::fonts[setting->fontNum]);
            }
            t.SetLocalPosition(labelPosition);
        }
        bold = setting->bold;
    }
    label->SetFontStyle(bold ? engine::UILabel::FontStyle::Bold : engine::UILabel::FontStyle::Normal);
    if (!inputCode.empty()) {
        bool found = false;
        label->SetText(Lookup(inputCode, found));
        return;
    }
    const std::string code = label->text();
    if (code.empty()) return;
    bool found = false;
    const std::string text = Lookup(code, found);
    // Text that is no known code leaves inputCode empty, so the next application tries the label's
    // text of that moment again.
    inputCode = found ? code : std::string();
    label->SetText(text);
}

void MultiStringLabel::AddToAllLabels(engine::GameObject* node) {
    if (node == nullptr) return;
    Walk(node, [](engine::GameObject* o) {
        if (o->GetComponent<engine::UILabel>() == nullptr || o->GetComponent<MultiStringLabel>() != nullptr) return;
        MultiStringLabel* adapter = o->AddComponent<MultiStringLabel>();
        // If adding the component already woke it, Awake has applied it; otherwise it is applied
        // here, and a later Awake sees the flag and skips.
        if (!adapter->applied) adapter->SetLabel();
    });
}

void MultiStringLabel::LanguageChangeAllLabels(engine::GameObject* node) {
    if (node == nullptr) return;
    Walk(node, [](engine::GameObject* o) {
        // SetLabel is called whatever the applied flag says, since a new language needs a fresh
        // lookup.
        if (MultiStringLabel* adapter = o->GetComponent<MultiStringLabel>()) adapter->SetLabel();
    });
}
