#pragma once
#include "engine/Component.h"

#include <vector>

namespace engine {
class GameObject;
class UIButton;
}  // namespace engine
class OptionUI;

// The language choice of the settings panel: button i stands for language i + 1. A language
// picked is applied when the change button is pressed or the panel closes: the lobby loads again.
class LanguageUI : public engine::Component {
public:
    static constexpr int kLanguages = 8;

    OptionUI* optionUI = nullptr;
    engine::GameObject* ui = nullptr;
    std::vector<engine::UIButton*> langButtons;
    // The stored language when the panel opened, and the one picked (0 none).
    int language = 0;
    int tempLang = 0;

    // Takes or makes its "UI" root, its eight "Lang<N>" buttons and its "ChangeButton".
    void Awake() override;
    void UIOn();
    void UIOff();
    bool IsOpen() const;
    void LanguageButtonClick(int pick);
    void ChangeButtonClick();

private:
    void TakeParts();
    void MarkButtons(int marked);
    bool onLobbyStack = false;
};

// One button of the language panel: its tap picks its language.
class LanguageButton : public engine::Component {
public:
    LanguageUI* languageUI = nullptr;
    int language = 0;

    void ButtonClick();
};
