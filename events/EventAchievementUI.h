#pragma once
#include "lobby/LobbyPanel.h"

// The coin event panel. Only its opening and closing are here yet.
class EventAchievementUI : public LobbyPanel {
public:
    // The event's and the exchange's countdowns; they come with the panel's missions.
    void CheckTimer() {}
};
