/*
 * On selection, works out the placeholder text and empties the input if it still shows exactly
 * that.
 */
#include "client/InputObj.h"

#include "data/MultiString.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"

void InputObj::Awake() {
    if (input == nullptr) input = GetComponent<engine::UIInput>();
}

void InputObj::OnSelect(bool selected) {
    if (!selected || input == nullptr) return;
    std::string placeholder;
    if (!basicKey.empty()) {
        // Without the text table the code itself is compared.
        placeholder = MultiString::instance ? MultiString::instance->GetString(basicKey) : basicKey;
    } else if (!basicText.empty()) {
        placeholder = basicText;
    } else {
        return;
    }
    // Anything the player has typed differs from the placeholder and is kept.
    if (input->value() == placeholder) input->SetValue("");
}
