/*
 * Builds the login panel in code, shows and hides it, and answers its buttons. Awake makes the
 * panel with its buttons and leaves it hidden until UIOn. Each click handler asks OfflineNotice
 * first and stops when the device is offline, which leaves the panel open for another try. UIOn
 * and UIOff use the panel without a null check, so Awake must have run before them.
 */
#include "online/LoginUI.h"

#include "client/MultiStringLabel.h"
#include "engine/Log.h"
#include "engine/GameObject.h"
#include "engine/devices/Devices.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "online/LoginManager.h"
#include "online/StartSceneManager.h"
#include "online/StartScreenParts.h"

void LoginUI::Awake() {
    // A panel the scene already gave is kept, and then neither buttons nor click handlers are
    // added here. The test also keeps a second Awake from building the panel twice.
    if (ui != nullptr) return;
    ui = StartScreenParts::Panel("UI", gameObject(), 10);
    googleLoginButton = StartScreenParts::Button("GoogleLogin", ui, {0, -200, 0}, "word_googleLogin");
    guestLoginButton = StartScreenParts::Button("GuestLogin", ui, {0, -360, 0}, "word_guestLogin");
    iosLoginButton = StartScreenParts::Button("IOSLogin", ui, {0, -520, 0}, "word_iosLogin");
    googleLoginButton->onClick.Add(engine::Action::Of(this, &LoginUI::GoogleLoginButtonClick));
    guestLoginButton->onClick.Add(engine::Action::Of(this, &LoginUI::GuestLoginButtonClick));
    iosLoginButton->onClick.Add(engine::Action::Of(this, &LoginUI::IOSLoginButtonClick));
    ui->SetActive(false);
}

void LoginUI::UIOn() {
    googleLoginButton->gameObject()->SetActive(true);
    iosLoginButton->gameObject()->SetActive(false);
    // Drops an earlier games sign-in each time the choice is shown; a device without that service
    // is passed over.
    if (auto& games = engine::Devices::Main().gamesSignIn) games->SignOut();
    MultiStringLabel::AddToAllLabels(ui);
    ui->SetActive(true);
}

void LoginUI::UIOff() { ui->SetActive(false); }

bool LoginUI::OfflineNotice() {
    if (engine::Devices::Main().network->IsReachable()) return false;
    if (networdCheckPopup != nullptr) {
        StartSceneManager::ShowNoNetworkNotice(*networdCheckPopup);
    } else {
        // Without a popup the player sees nothing, but the answer is still true, so the sign-in is
        // held back either way.
        engine::Log::Error("message_checkNetwork: the login choice has no popup for it");
    }
    return true;
}

void LoginUI::GoogleLoginButtonClick() {
    if (OfflineNotice()) return;
    LoginManager::SetNewPlayer();
    if (auto& games = engine::Devices::Main().gamesSignIn) games->SignOut();
    // Set before Login_Google, so the flag already stands while that call runs.
    LoginManager::newGoogleAccount = true;
    LoginManager::Login_Google();
    UIOff();
}

void LoginUI::GuestLoginButtonClick() {
    if (OfflineNotice()) return;
    LoginManager::SetNewPlayer();
    LoginManager::Login_AndroidDeviceID();
    UIOff();
}

void LoginUI::IOSLoginButtonClick() {
    if (OfflineNotice()) return;
    LoginManager::SetNewPlayer();
    UIOff();
}
