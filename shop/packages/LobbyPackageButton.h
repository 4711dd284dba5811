#pragma once
#include "engine/Component.h"

namespace engine {
class UISprite;
}

class LobbyPackageTab;
class LobbyUI;

// The group of the lobby's package buttons: opens the screen of a package number.
class LobbyPackageTab : public engine::Component {
public:
    // The package numbers a button may carry; any other opens nothing.
    enum Package { FIRSTBUY = 1, MONTHLY = 2, PASS = 3, PIGGYBANK = 4 };

    LobbyUI* lobbyUI = nullptr;
    void PackageButtonClick(int uid);
};

// A package button of the lobby: its icon (the lobby sets the piggy bank's) and the package it opens.
class LobbyPackageButton : public engine::Component {
public:
    LobbyPackageTab* lobbyPackageTab = nullptr;
    engine::UISprite* iconSprite = nullptr;
    int packageUid = 0;
    void ButtonClick();
};
