#pragma once
#include "engine/Component.h"

#include <string>
#include <vector>

class EventData;
class LobbyEventButton;
class LobbyUI;

// The lobby's event tab: after the fixed buttons of the player's own event, one button for each
// lobby-schedule event running now. Building it joins the events first shown and pays out the
// tickets of ended bingo boards.
class LobbyEventTab : public engine::Component {
public:
    LobbyUI* lobbyUI = nullptr;
    std::vector<LobbyEventButton*> lobbyEventButtons;
    // The gold the last build paid for ended boards.
    int settledGold = 0;

    void Build(int fixedButtons);
    void EventButtonClick(int type);
    // The gold an ended board's tickets pay: a thousand a ticket of either kind.
    static int EndedBoardGold(const std::string& ticketText);

private:
    void Join(const EventData& event, const std::string& data1, const std::string& data2);
    void SettleEndedBoards();
};
