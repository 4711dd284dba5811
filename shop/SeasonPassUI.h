#pragma once
#include "lobby/LobbyPanel.h"

// The season pass panel. Besides opening and closing, only its reward dots are here yet.
class SeasonPassUI : public LobbyPanel {
public:
    // The level whose reward dots the panel shows.
    int level = 0;
    // The levels up to `level` whose free reward is not yet taken.
    int itemRedDots = 0;
    // Redraws the reward dots for `level`.
    void SetItemRedDot();
};
