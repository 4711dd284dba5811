#pragma once
#include "lobby/LobbyPanel.h"

// The patrol panel and its fast-patrol popup. Only opening and closing are here yet: nothing on
// them reports a dot.
class PatrolUI : public LobbyPanel {
public:
    LobbyPanel* fastPatrolUI = nullptr;

    // Takes its "FastPatrolUI" popup and binds its "FastPatrolButton".
    void Awake() override;
    void FastPatrolButtonClick();
};
