// The event tab's buttons after the switch's fixed ones, and the panels' red dots on them.
#include "lobby/LobbyUI.h"

#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "lobby/LobbyEventButton.h"
#include "lobby/LobbyEventTab.h"

// Places event buttons at fixed grid positions by count, creates the tab component on first use
// and passes red-dot states to buttons by index. BuildEventTab sets the back reference once,
// before the first Build; later calls reuse the tab and only rebuild it. A red dot for an absent
// button is dropped.
engine::Vector3 LobbyUI::GetEventIconPosition(int count) {
    switch (count) {
        case 0: return {0, 18, 0};
        case 1: return {0, -100, 0};
        case 2: return {-134, 134, 0};
        case 3: return {-134, 18, 0};
        case 4: return {-134, -100, 0};
        default: return {0, 18, 0};
    }
}

void LobbyUI::BuildEventTab(int fixedButtons) {
    if (lobbyEventTab == nullptr) {
        if (eventTabObj == nullptr) return;
        lobbyEventTab = engine::TakeOrAdd<LobbyEventTab>(eventTabObj);
        lobbyEventTab->lobbyUI = this;
    }
    lobbyEventTab->Build(fixedButtons);
}

void LobbyUI::SetEventButtonRedDot(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(eventButtonList.size()) || eventButtonList[index] == nullptr) return;
    eventButtonList[index]->SetRedDotObjOn(on);
}
