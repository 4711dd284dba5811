#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <string>

class AgreementUI;
class FirstCheckFps;
class LoginUI;

// The controller of the "Start" scene: the frame rate, the title picture, the table and map loads
// behind the progress bar, then the sign-in or the login choice. It owns the sign-in's on-screen
// messages and the network watchdog; the overlays keep their text and visibility for the screen
// to draw.
class StartSceneManager : public engine::Component {
public:
    // The title pictures, by language group.
    enum class Title { KOREAN, ENGLISH, JAPANESE, CHINESE, FRENCH, GERMAN, SPANISH };
    static Title TitleOf(int language);
    static inline StartSceneManager* instance = nullptr;

    // A full-screen message overlay.
    struct ScreenPopup {
        std::string text;
        bool visible = false;
        bool loading = false;  // waiting dots
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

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
    void NetworkCheckPopupOff() { networkCheckPopupOpen = false; }
    void CheckNetworkStateStart();
    void CheckNetworkStateStop();
    void NetworkCheckPopupRetryOn();

    bool ready = false;
    // 1 once the map library has loaded every map file.
    int mapLoading = 0;
    // Whether this build has a map library to wait for; without one the maps count as loaded.
    bool waitForMaps = false;
    Title title = Title::ENGLISH;
    float progressBar = 0;
    std::string progressLabel;
    FirstCheckFps* firstCheckFps = nullptr;
    // How many times the sign-in was started from here.
    int loginStarts = 0;

    ScreenPopup screenPopupObj;
    ScreenPopup screenTextPopupObj;
    bool networkCheckPopupOpen = false;
    // The login choice and the terms consent panels of the scene, when it has them.
    LoginUI* loginUI = nullptr;
    AgreementUI* agreementUI = nullptr;
    // Shows the login choice; the sign-in shows it again when it must ask again.
    void ShowLoginChoice();
    // Called each time the login choice shows.
    std::function<void()> onShowLoginChoice;

private:
    engine::Routine DelayedScreenPopup(float delay, std::string text);
    engine::Routine HideAfter(ScreenPopup* popup, float seconds);
    engine::Routine CheckNetworkState();
    void StopRoutine(engine::RoutineHandle& handle);

    engine::RoutineHandle delayedScreenPopupCoroutine;
    engine::RoutineHandle screenPopupHide;
    engine::RoutineHandle screenTextPopupHide;
    engine::RoutineHandle checkNetworkStateCoroutine;
};
