#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <functional>
#include <string>

// The controller of the "Start" scene. This part holds the sign-in's on-screen messages and the
// network watchdog; the overlays keep their text and visibility for the screen to draw.
class StartSceneManager : public engine::Component {
public:
    static inline StartSceneManager* instance = nullptr;

    // A full-screen message overlay.
    struct ScreenPopup {
        std::string text;
        bool visible = false;
        bool loading = false;  // waiting dots
    };

    void Awake() override;
    void OnDestroy() override;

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

    ScreenPopup screenPopupObj;
    ScreenPopup screenTextPopupObj;
    bool networkCheckPopupOpen = false;
    // The login choice panel; shown by the sign-in when it must ask again.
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
