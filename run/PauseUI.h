#pragma once
#include "engine/Component.h"

class GameUI;
class PopupObj;

namespace engine {
class GameObject;
}

// The run's pause panel. Opened from the pause button it stops the run; opened over the buff shop
// it only shows, the shop having stopped the run already.
class PauseUI : public engine::Component {
public:
    GameUI* gameUI = nullptr;
    engine::GameObject* ui = nullptr;
    engine::GameObject* lobbyButtonObj = nullptr;
    PopupObj* lobbyPopup = nullptr;
    bool buffPause = false;

    void Awake() override;

    void PauseUIOn();
    void BuffPauseUIOn();
    void PauseUIOff();
    // Asks before leaving the run; the popup is made on first use.
    void LobbyButtonClick();
    bool IsOpen() const;
};
