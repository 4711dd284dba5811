#pragma once
#include "lobby/LobbyPanel.h"

// The seven-day event panel. Only its opening and closing are here yet.
class EventAchievementWeekUI : public LobbyPanel {
public:
    // The event's countdown; it comes with the panel's days.
    void CheckTimer() {}
};
