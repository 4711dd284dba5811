#pragma once
#include "engine/Component.h"

#include <array>
#include <string>

namespace engine {
class UIButton;
class UIToggle;
}  // namespace engine

// The terms consent of an account's first sign-in: terms of service and privacy policy (both
// needed), push messages and push messages at night. Built in code when the scene gives no panel.
class AgreementUI : public engine::Component {
public:
    enum ToggleIndex { TERMS = 0, PRIVACY = 1, PUSH = 2, NIGHT_PUSH = 3 };

    void Awake() override;

    void UIOn();
    void UIOff();
    void ToggleCheck();
    void AgreeAllButtonClick();
    void AgreeButtonClick();
    void TermButton();
    void PrivacyButton();

    // The page addresses; settings of the build, these are the values without a setting.
    static std::string PageAddress(bool privacy, bool korean);
    // A Korean device showing Korean: the Korean pages, and the settings panel's forum posts.
    static bool KoreanPages();

    engine::GameObject* ui = nullptr;
    std::array<engine::UIToggle*, 4> toggles{};
    engine::UIButton* agreeButton = nullptr;
    engine::UIButton* agreeAllButton = nullptr;
    engine::UIButton* termButton = nullptr;
    engine::UIButton* privacyButton = nullptr;
    bool agree = false;
};
