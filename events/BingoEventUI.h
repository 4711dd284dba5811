#pragma once
#include "lobby/LobbyPanel.h"

// The bingo event screen. Only the mission refresh the profile's counters ask for is here yet.
class BingoEventUI : public LobbyPanel {
public:
    void RefreshMission() {}
};
