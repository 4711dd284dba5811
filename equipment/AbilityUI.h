#pragma once
#include "lobby/LobbyPanel.h"

// The ability screen. Only its opening and closing are here yet.
class AbilityUI : public LobbyPanel {
public:
    // The ability last chosen on the screen, -1 for none.
    int lastSelect = -1;
};
