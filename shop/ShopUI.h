#pragma once
#include "lobby/LobbyPanel.h"

// The shop panel. Only its opening and closing and what the screen-ratio pass calls are here yet.
class ShopUI : public LobbyPanel {
public:
    // Lays the shop's rows out again after the panels were resized.
    void RepositionAll() {}
};
