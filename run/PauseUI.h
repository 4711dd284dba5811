#pragma once
#include "engine/Component.h"

class GameUI;
class OptionUI;
class PopupObj;
class StageBuffUI;

namespace engine {
class GameObject;
}

// The run's pause panel. Opened from the pause button it stops the run; opened over the buff shop
// it only shows, the shop having stopped the run already.
class PauseUI : public engine::Component {
public:
    GameUI* gameUI = nullptr;
    engine::GameObject* ui = nullptr;
    // The run's stage buffs, refreshed at each opening: the panel's "UI/StageBuffUI", made when absent.
    StageBuffUI* stageBuffUI = nullptr;
    // The run's own settings panel, made under this panel on first use.
    OptionUI* optionUI = nullptr;
    engine::GameObject* lobbyButtonObj = nullptr;
    PopupObj* lobbyPopup = nullptr;
    bool buffPause = false;

    void Awake() override;

    void PauseUIOn();
    void BuffPauseUIOn();
    void PauseUIOff();
    // Asks before leaving the run; the popup is made on first use.
    void LobbyButtonClick();
    void OptionButtonClick();
    bool IsOpen() const;
};
