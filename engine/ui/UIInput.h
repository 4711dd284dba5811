#pragma once
#include "engine/Object.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIEventList.h"

#include <string>
#include <string_view>

namespace engine {

class UILabel;

// A text field. A press selects it; while selected, the text typed (Input::TypeText) goes into its
// value, a backspace erases the last character, and Return submits it (onSubmit) and ends the
// selection. Its label shows the value, or the default text while the value is empty.
class UIInput : public UIEventHandler {
public:
    UIEventList onChange, onSubmit;
    std::string defaultText;
    // The most characters the value holds; 0 for no limit.
    int characterLimit = 0;

    const std::string& value() const { return text; }
    void SetValue(std::string_view value, bool notify = true);
    bool isSelected() const;

    void SetLabel(UILabel* label);
    UILabel* label() const { return shownOn.Get(); }

    void OnSelect(bool selected) override;
    std::string Describe() const override;

protected:
    void UIUpdate() override;

private:
    void UpdateLabel();
    std::string text;
    Handle<UILabel> shownOn;
};

}  // namespace engine
