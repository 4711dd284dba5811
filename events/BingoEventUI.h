#pragma once
#include "lobby/LobbyPanel.h"

#include <memory>

class EventData;

// The bingo event screen. The event tab hands it its running board; the board itself, the tickets
// and the missions are not built yet.
class BingoEventUI : public LobbyPanel {
public:
    std::shared_ptr<EventData> eventData;
    // The position of the board's button in the lobby's event buttons.
    int lobbyEventIndex = 0;

    void Init() override {}
    void CheckMission() {}
    void RefreshMission() {}
};
