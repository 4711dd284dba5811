#pragma once
#include "engine/Component.h"

namespace engine {
class UIButton;
}
class PopupObj;

// The login choice of the start scene: the games account or a guest sign-in by device id. Built
// in code when the scene gives no panel.
class LoginUI : public engine::Component {
public:
    void Awake() override;

    void UIOn();
    void UIOff();
    void GoogleLoginButtonClick();
    void GuestLoginButtonClick();
    void IOSLoginButtonClick();

    engine::GameObject* ui = nullptr;
    engine::UIButton* googleLoginButton = nullptr;
    engine::UIButton* guestLoginButton = nullptr;
    // Kept hidden: this build offers no sign-in for it.
    engine::UIButton* iosLoginButton = nullptr;
    // The panel's no-network notice ("word_notice", "message_checkNetwork", "word_confirm").
    PopupObj* networdCheckPopup = nullptr;

private:
    // The notice when the device is offline; answers whether it was.
    bool OfflineNotice();
};
