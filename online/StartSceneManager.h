#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class UILabel;
class UIProgressBar;
}  // namespace engine

class AgreementUI;
class FirstCheckFps;
class LoginUI;
class PopupObj;
class ScreenPopupObj;

// The controller of the "Start" scene: the frame rate, the title picture, the table and map loads
// behind the progress bar, then the sign-in or the login choice. It owns the sign-in's on-screen
// messages and the network watchdog. Its pictures, overlays and popups are the scene's objects,
// linked by the scene's builder (online/StartScene.h).
class StartSceneManager : public engine::Component {
public:
    static inline StartSceneManager* instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The title picture of a language number: exactly one shows.
    engine::GameObject* TitlePicture(int language) const;

    // Waits for the tables, then meets the map load: the sign-in starts after whichever ends last.
    engine::Routine TryLogin();
    // The map library's report that every map file is loaded.
    void OnMapLoaded();
    void LoginStart();
    void LoginButtonClick();

    void ShowScreenTextPopup(const std::string& text, bool loading);
    void ScreenTextPopupOff();
    void ShowScreenTextPopupAutoOff(const std::string& text, bool loading);
    void ShowScreenPopup(const std::string& text, bool loading);
    void DelayedScreenPopupOn(float delay, const std::string& text);
    // Puts the text in the overlay and hides it 2 seconds later; shows nothing by itself.
    void ShowScreenPopupAutoOff(const std::string& text, bool loading);
    void ScreenPopupOff();
    // A failed sign-in: its text shows for 2 seconds whether or not the overlay was showing.
    void ShowLoginFailure();
    // The sign-in messages every sign-in routine starts with.
    void ShowSignInMessages();

    void NetworkCheckPopupOn();
    void NetworkCheckPopupOff();
    bool NetworkCheckPopupIsOpen() const;
    void CheckNetworkStateStart();
    void CheckNetworkStateStop();
    void NetworkCheckPopupRetryOn();
    // Fills a popup with the no-network notice and opens it; the login choice's popup shows it too.
    static void ShowNoNetworkNotice(PopupObj& popup);

    bool ready = false;
    // 1 once the map library has loaded every map file.
    int mapLoading = 0;
    // Whether this build has a map library to wait for; without one the maps count as loaded.
    bool waitForMaps = false;

    engine::GameObject* title_korean = nullptr;
    engine::GameObject* title_english = nullptr;
    engine::GameObject* title_japaness = nullptr;
    engine::GameObject* title_cn = nullptr;
    engine::GameObject* title_fr = nullptr;
    engine::GameObject* title_de = nullptr;
    engine::GameObject* title_es = nullptr;
    engine::UIProgressBar* progressBar = nullptr;
    engine::UILabel* progressLabel = nullptr;
    FirstCheckFps* firstCheckFps = nullptr;

    // The taking-long message and failure texts; the trying-to-sign-in text with waiting dots.
    ScreenPopupObj* screenPopupObj = nullptr;
    ScreenPopupObj* screenTextPopupObj = nullptr;
    // The no-network notice.
    PopupObj* networdCheckPopup = nullptr;
    // Where the scene's popups are placed (the version gate's among them).
    engine::GameObject* popupRoot = nullptr;
    // The login choice and the terms consent panels of the scene.
    LoginUI* loginUI = nullptr;
    AgreementUI* agreementUI = nullptr;
    // Shows the login choice; the sign-in shows it again when it must ask again.
    void ShowLoginChoice();
    // Called each time the login choice shows.
    std::function<void()> onShowLoginChoice;

private:
    std::array<engine::GameObject*, 7> TitlePictures() const;
    void ShowNinetyPercent();
    engine::Routine DelayedScreenPopup(float delay, std::string text);
    engine::Routine CheckNetworkState();
    void StopRoutine(engine::RoutineHandle& handle);

    engine::RoutineHandle delayedScreenPopupCoroutine;
    engine::RoutineHandle checkNetworkStateCoroutine;
};
