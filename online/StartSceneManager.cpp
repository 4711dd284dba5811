#include "online/StartSceneManager.h"

#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/devices/Devices.h"
#include "online/FirstCheckFps.h"
#include "online/LoginManager.h"
#include "online/LoginUI.h"
#include "run/MapManager.h"

namespace {

std::string Text(const std::string& code) {
    return MultiString::instance != nullptr ? MultiString::instance->GetString(code) : code;
}

bool Online() { return engine::Devices::Main().network->IsReachable(); }

}  // namespace

void StartSceneManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::GameObject::DestroyImmediate(gameObject());
        return;
    }
    instance = this;
}

StartSceneManager::Title StartSceneManager::TitleOf(int language) {
    switch (language) {
    case 1: return Title::KOREAN;
    case 3: return Title::JAPANESE;
    case 4:
    case 5: return Title::CHINESE;
    case 6: return Title::FRENCH;
    case 7: return Title::GERMAN;
    case 8: return Title::SPANISH;
    default: return Title::ENGLISH;
    }
}

void StartSceneManager::Start() {
    engine::Time::SetTargetFrameRate(60);
    engine::Log::SetEnabled(false);
    ready = false;
    title = TitleOf(LoginManager::language);
    if (firstCheckFps == nullptr) firstCheckFps = gameObject()->AddComponent<FirstCheckFps>();
    firstCheckFps->CheckStart();
    if (LoginManager::restart) {
        engine::Log::Warning("the restart path comes with the profile reload");
        return;
    }
    if (MapManager* maps = MapManager::instance) {
        const engine::Handle<StartSceneManager> self(this);
        mapLoading = 0;
        maps->onLoadStart = [self] {
            if (StartSceneManager* start = self.Get()) start->mapLoading = 0;
        };
        maps->onLoadFinish = [self] {
            if (StartSceneManager* start = self.Get()) start->OnMapLoaded();
        };
        maps->LoadMap();
    } else {
        mapLoading = waitForMaps ? 0 : 1;
    }
    StartCoroutine(TryLogin());
}

engine::Routine StartSceneManager::TryLogin() {
    DBManager* store = DBManager::instance;
    if (store == nullptr) {
        engine::Log::Error("the start scene has no table store");
        co_return;
    }
    DBManager::LoadingDisplay display;
    display.setValue = [this](float value) { progressBar = value; };
    display.setLabel = [this](const std::string& label) { progressLabel = label; };
    if (!store->CheckDBLoaded()) co_await store->DBInit(display);
    ready = true;
    if (MultiString::instance == nullptr) LoginManager::multiStringService = std::make_shared<MultiString>();
    if (mapLoading == 1) {
        progressBar = 0.9f;
        progressLabel = "90%";
        co_await engine::WaitForSeconds(0.1f);
        LoginStart();
    }
}

void StartSceneManager::OnMapLoaded() {
    mapLoading = 1;
    if (!ready) return;
    progressBar = 0.9f;
    progressLabel = "90%";
    LoginStart();
}

void StartSceneManager::LoginStart() {
    ++loginStarts;
    if (LoginManager::loginAgain) {
        // Used once: a later start of this scene asks by the saved login kind again.
        LoginManager::loginAgain = false;
        LoginManager::Login();
        return;
    }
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
    if (onShowLoginChoice) onShowLoginChoice();
}

void StartSceneManager::LoginButtonClick() {
    if (ready) LoginManager::Login();
}

void StartSceneManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void StartSceneManager::StopRoutine(engine::RoutineHandle& handle) {
    if (handle.IsNone()) return;
    StopCoroutine(handle);
    handle = {};
}

void StartSceneManager::ShowScreenTextPopup(const std::string& text, bool loading) {
    StopRoutine(screenTextPopupHide);
    screenTextPopupObj = {text, true, loading};
}

void StartSceneManager::ScreenTextPopupOff() {
    StopRoutine(screenTextPopupHide);
    screenTextPopupObj.visible = false;
    screenTextPopupObj.loading = false;
}

void StartSceneManager::ShowScreenTextPopupAutoOff(const std::string& text, bool) {
    screenTextPopupObj.text = text;
    StopRoutine(screenTextPopupHide);
    screenTextPopupHide = StartCoroutine(HideAfter(&screenTextPopupObj, 2.0f));
}

void StartSceneManager::ShowScreenPopup(const std::string& text, bool loading) {
    StopRoutine(delayedScreenPopupCoroutine);
    StopRoutine(screenPopupHide);
    screenPopupObj = {text, true, loading};
}

void StartSceneManager::DelayedScreenPopupOn(float delay, const std::string& text) {
    StopRoutine(delayedScreenPopupCoroutine);
    delayedScreenPopupCoroutine = StartCoroutine(DelayedScreenPopup(delay, text));
}

engine::Routine StartSceneManager::DelayedScreenPopup(float delay, std::string text) {
    co_await engine::WaitForSeconds(delay);
    delayedScreenPopupCoroutine = {};
    StopRoutine(screenPopupHide);
    screenPopupObj = {text, true, false};
}

void StartSceneManager::ShowScreenPopupAutoOff(const std::string& text, bool) {
    StopRoutine(delayedScreenPopupCoroutine);
    screenPopupObj.text = text;
    StopRoutine(screenPopupHide);
    screenPopupHide = StartCoroutine(HideAfter(&screenPopupObj, 2.0f));
}

engine::Routine StartSceneManager::HideAfter(ScreenPopup* popup, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    popup->visible = false;
    popup->loading = false;
}

void StartSceneManager::ScreenPopupOff() {
    StopRoutine(delayedScreenPopupCoroutine);
    StopRoutine(screenPopupHide);
    screenPopupObj.visible = false;
    screenPopupObj.loading = false;
}

void StartSceneManager::ShowLoginFailure() {
    ScreenTextPopupOff();
    ShowScreenPopupAutoOff(Text("message_failLogin"), false);
    // Seen even when the sign-in failed before the taking-long message came up.
    screenPopupObj.visible = true;
    screenPopupObj.loading = false;
}

void StartSceneManager::ShowSignInMessages() {
    ShowScreenTextPopup(Text("message_tryLogin"), true);
    DelayedScreenPopupOn(10.0f, Text("message_delayLogin"));
    CheckNetworkStateStart();
}

void StartSceneManager::NetworkCheckPopupOn() {
    if (Online() || networkCheckPopupOpen) return;
    networkCheckPopupOpen = true;
}

void StartSceneManager::CheckNetworkStateStart() {
    StopRoutine(checkNetworkStateCoroutine);
    checkNetworkStateCoroutine = StartCoroutine(CheckNetworkState());
}

void StartSceneManager::CheckNetworkStateStop() { StopRoutine(checkNetworkStateCoroutine); }

engine::Routine StartSceneManager::CheckNetworkState() {
    for (;;) {
        co_await engine::WaitForSeconds(4.0f);
        if (Online()) continue;
        checkNetworkStateCoroutine = {};
        NetworkCheckPopupRetryOn();
        co_return;
    }
}

void StartSceneManager::NetworkCheckPopupRetryOn() {
    if (Online()) return;
    ScreenPopupOff();
    ShowLoginChoice();
    StopRoutine(checkNetworkStateCoroutine);
    networkCheckPopupOpen = true;
}
