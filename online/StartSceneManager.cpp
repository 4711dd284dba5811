/*
 * Boots the start scene and shows its sign-in messages. The table load and the map load run side
 * by side, and the flags ready and mapLoading let whichever ends last go on to LoginStart, which
 * signs in or shows the login choice. A restart skips both loads. The two text overlays work
 * separately, and the delayed message and the network watchdog are coroutines whose handles are
 * stopped before a new one starts.
 */
#include "online/StartSceneManager.h"

#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/devices/Devices.h"
#include "client/PopupObj.h"
#include "client/ScreenPopupObj.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "online/FirstCheckFps.h"
#include "online/LoginManager.h"
#include "online/LoginUI.h"
#include "run/MapManager.h"

namespace {

bool Online() { return engine::Devices::Main().network->IsReachable(); }

}  // namespace

void StartSceneManager::Awake() {
    // A second controller destroys its object without taking over the instance. OnDestroy makes
    // the matching check, so the duplicate's end does not clear the first one's pointer.
    if (instance != nullptr && instance != this) {
        engine::GameObject::DestroyImmediate(gameObject());
        return;
    }
    instance = this;
}

std::array<engine::GameObject*, 7> StartSceneManager::TitlePictures() const {
    return {title_korean, title_english, title_japaness, title_cn, title_fr, title_de, title_es};
}

engine::GameObject* StartSceneManager::TitlePicture(int language) const {
    // Languages 4 and 5 share one picture, and a number without a case, such as 2 or 9, gets the
    // English one.
    switch (language) {
    case 1: return title_korean;
    case 3: return title_japaness;
    case 4:
    case 5: return title_cn;
    case 6: return title_fr;
    case 7: return title_de;
    case 8: return title_es;
    default: return title_english;
    }
}

void StartSceneManager::Start() {
    engine::Time::SetTargetFrameRate(60);
    engine::Log::SetEnabled(false);
    ready = false;
    engine::GameObject* shown = TitlePicture(LoginManager::language);
    for (engine::GameObject* picture : TitlePictures()) {
        // Pictures are compared by pointer: for language 5, title_cn is switched on and the other
        // six off.
        if (picture != nullptr) picture->SetActive(picture == shown);
    }
    if (firstCheckFps == nullptr) firstCheckFps = gameObject()->AddComponent<FirstCheckFps>();
    firstCheckFps->CheckStart();
    if (LoginManager::restart) {
        // Tables and maps stay loaded from before; the signed-in account runs its post-login again.
        LoginManager::BeginSignInAttempt();
        LoginManager::Restart();
        return;
    }
    if (MapManager* maps = MapManager::instance) {
        // The map manager can outlive this scene and keeps these callbacks, so they hold a handle
        // that gives null once the controller is gone.
        const engine::Handle<StartSceneManager> self(this);
        mapLoading = 0;
        maps->onLoadStart = [self] {
            if (StartSceneManager* start = self.Get()) start->mapLoading = 0;
        };
        maps->onLoadFinish = [self] {
            if (StartSceneManager* start = self.Get()) start->OnMapLoaded();
        };
        // Started only after both callbacks are set, so a load that finishes at once is still
        // reported.
        maps->LoadMap();
    } else {
        // With no map library the maps count as loaded, unless waitForMaps is set; then the
        // sign-in waits for a call to OnMapLoaded.
        mapLoading = waitForMaps ? 0 : 1;
    }
    // Started last because TryLogin reads mapLoading, which has to be set by then.
    StartCoroutine(TryLogin());
}

engine::Routine StartSceneManager::TryLogin() {
    DBManager* store = DBManager::instance;
    // Ends with ready still false, so neither a map report nor the login button can start a
    // sign-in without tables.
    if (store == nullptr) {
        engine::Log::Error("the start scene has no table store");
        co_return;
    }
    DBManager::LoadingDisplay display;
    display.show = [this] {
        if (progressBar != nullptr) progressBar->gameObject()->SetActive(true);
    };
    display.setValue = [this](float value) {
        if (progressBar != nullptr) progressBar->SetValue(value);
    };
    display.setLabel = [this](const std::string& label) {
        if (progressLabel != nullptr) progressLabel->SetText(label);
    };
    // Tables still loaded from an earlier visit skip the wait, and the progress bar is not driven
    // by a load.
    if (!store->CheckDBLoaded()) co_await store->DBInit(display);
    // Set before mapLoading is read. If the maps end first, OnMapLoaded stores 1 and returns, and
    // the branch below signs in. If the tables end first, that branch is skipped and OnMapLoaded
    // signs in.
    ready = true;
    if (MultiString::instance == nullptr) LoginManager::multiStringService = std::make_shared<MultiString>();
    if (mapLoading == 1) {
        ShowNinetyPercent();
        // The short wait leaves the 90% on screen before the sign-in begins.
        co_await engine::WaitForSeconds(0.1f);
        LoginStart();
    }
}

void StartSceneManager::OnMapLoaded() {
    // Stored before the ready check, since TryLogin relies on it when the tables are still
    // loading.
    mapLoading = 1;
    if (!ready) return;
    ShowNinetyPercent();
    LoginStart();
}

void StartSceneManager::ShowNinetyPercent() {
    if (progressBar != nullptr) progressBar->SetValue(0.9f);
    if (progressLabel != nullptr) progressLabel->SetText("90%");
}

void StartSceneManager::LoginStart() {
    if (LoginManager::loginAgain) {
        // Used once: a later start of this scene asks by the saved login kind again.
        LoginManager::loginAgain = false;
        LoginManager::Login();
        return;
    }
    // An unset lastLogin reads as 0, which means no earlier sign-in: a new player is set up and
    // asked how to sign in. A value of 1 or more signs in directly.
    if (engine::SettingsStore::Main().GetInt("lastLogin", 0) < 1) {
        ScreenPopupOff();
        LoginManager::SetNewPlayer();
        ShowLoginChoice();
        return;
    }
    LoginManager::Login();
}

void StartSceneManager::ShowLoginChoice() {
    if (loginUI != nullptr) loginUI->UIOn();
    // Called even when the scene has no login panel.
    if (onShowLoginChoice) onShowLoginChoice();
}

void StartSceneManager::LoginButtonClick() {
    if (ready) LoginManager::Login();
}

void StartSceneManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void StartSceneManager::StopRoutine(engine::RoutineHandle& handle) {
    // The handle comes by reference and is emptied after the stop, so stopping it again does
    // nothing.
    if (handle.IsNone()) return;
    StopCoroutine(handle);
    handle = {};
}

void StartSceneManager::ShowScreenTextPopup(const std::string& text, bool loading) {
    if (screenTextPopupObj == nullptr) return;
    screenTextPopupObj->SetBodyLabel(text);
    screenTextPopupObj->UIOn();
    if (loading) screenTextPopupObj->LoadingEffectOn();
}

void StartSceneManager::ScreenTextPopupOff() {
    if (screenTextPopupObj != nullptr) screenTextPopupObj->UIOff();
}

void StartSceneManager::ShowScreenTextPopupAutoOff(const std::string& text, bool) {
    if (screenTextPopupObj != nullptr) screenTextPopupObj->AutoOffStart(text);
}

void StartSceneManager::ShowScreenPopup(const std::string& text, bool loading) {
    // The delayed message is cancelled before the overlay is checked; left running, it would later
    // replace this text.
    StopRoutine(delayedScreenPopupCoroutine);
    if (screenPopupObj == nullptr) return;
    screenPopupObj->SetBodyLabel(text);
    screenPopupObj->UIOn();
    if (loading) screenPopupObj->LoadingEffectOn();
}

void StartSceneManager::DelayedScreenPopupOn(float delay, const std::string& text) {
    StopRoutine(delayedScreenPopupCoroutine);
    delayedScreenPopupCoroutine = StartCoroutine(DelayedScreenPopup(delay, text));
}

engine::Routine StartSceneManager::DelayedScreenPopup(float delay, std::string text) {
    co_await engine::WaitForSeconds(delay);
    // The wait is over, so the handle is cleared and a later stop does not act on a routine that
    // is ending.
    delayedScreenPopupCoroutine = {};
    if (screenPopupObj == nullptr) co_return;
    screenPopupObj->SetBodyLabel(text);
    screenPopupObj->UIOn();
}

void StartSceneManager::ShowScreenPopupAutoOff(const std::string& text, bool) {
    StopRoutine(delayedScreenPopupCoroutine);
    if (screenPopupObj != nullptr) screenPopupObj->AutoOffStart(text);
}

void StartSceneManager::ScreenPopupOff() {
    StopRoutine(delayedScreenPopupCoroutine);
    if (screenPopupObj != nullptr) screenPopupObj->UIOff();
}

void StartSceneManager::ShowLoginFailure() {
    ScreenTextPopupOff();
    // Seen even when the sign-in failed before the taking-long message came up.
    if (screenPopupObj != nullptr) screenPopupObj->UIOn();
    ShowScreenPopupAutoOff(MultiString::Text("message_failLogin"), false);
}

void StartSceneManager::ShowSignInMessages() {
    ShowScreenTextPopup(MultiString::Text("message_tryLogin"), true);
    // Appears after 10 seconds unless ScreenPopupOff or another message on that overlay cancels it
    // first.
    DelayedScreenPopupOn(10.0f, MultiString::Text("message_delayLogin"));
    CheckNetworkStateStart();
}

bool StartSceneManager::NetworkCheckPopupIsOpen() const {
    return networdCheckPopup != nullptr && networdCheckPopup->ui != nullptr && networdCheckPopup->ui->activeSelf();
}

void StartSceneManager::NetworkCheckPopupOn() {
    if (Online() || NetworkCheckPopupIsOpen()) return;
    if (networdCheckPopup == nullptr) {
        engine::Log::Error("message_checkNetwork: the start scene has no popup for it");
        return;
    }
    ShowNoNetworkNotice(*networdCheckPopup);
}

void StartSceneManager::NetworkCheckPopupOff() {
    if (NetworkCheckPopupIsOpen()) networdCheckPopup->UIOff();
}

void StartSceneManager::CheckNetworkStateStart() {
    // Starting again replaces the running watchdog, so there is one at a time and its 4 seconds
    // begin anew.
    StopRoutine(checkNetworkStateCoroutine);
    checkNetworkStateCoroutine = StartCoroutine(CheckNetworkState());
}

void StartSceneManager::CheckNetworkStateStop() { StopRoutine(checkNetworkStateCoroutine); }

engine::Routine StartSceneManager::CheckNetworkState() {
    for (;;) {
        // The network is looked at only every 4 seconds, so a drop at second 5 that is over by
        // second 7 goes unnoticed.
        co_await engine::WaitForSeconds(4.0f);
        if (Online()) continue;
        // Cleared before the call below, which stops the routine in this handle; otherwise the
        // watchdog would stop itself while still running.
        checkNetworkStateCoroutine = {};
        NetworkCheckPopupRetryOn();
        co_return;
    }
}

void StartSceneManager::NetworkCheckPopupRetryOn() {
    if (Online()) return;
    // Also cancels the delayed message, which would otherwise come up over the login choice.
    ScreenPopupOff();
    ShowLoginChoice();
    StopRoutine(checkNetworkStateCoroutine);
    NetworkCheckPopupOn();
}

void StartSceneManager::ShowNoNetworkNotice(PopupObj& popup) {
    popup.SetTitle(MultiString::Text("word_notice"));
    popup.SetBody(MultiString::Text("message_checkNetwork"));
    popup.SetButton1Text(MultiString::Text("word_confirm"));
    popup.SetPopupButtonNum(1);
    // The popup can be reused, so any action left on its button is cleared before it opens.
    popup.SetButton1Action(nullptr);
    popup.UIOn();
}
