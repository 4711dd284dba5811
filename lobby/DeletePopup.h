#pragma once
#include "engine/Component.h"

namespace engine {
class UIInput;
}  // namespace engine

// The account deletion: a confirmation, then the typed phrase of "message_deleteAccount_input",
// then the back end's deletion, which ends in the start scene.
class DeletePopup : public engine::Component {
public:
    engine::GameObject* checkUI = nullptr;
    engine::GameObject* inputUI = nullptr;
    engine::UIInput* messageInput = nullptr;
    engine::GameObject* blockObj = nullptr;

    // Takes or makes its parts, both steps hidden.
    void Awake() override;
    void CheckStart();
    void CheckConfirmButtonClick();
    void CheckCancelButtonClick();
    void InputCancelButtonClick();
    void InputConfirmButtonClick();
    // Hides both steps; the typed text stays.
    void UIOff();
    bool IsOpen() const;
};
