#pragma once
#include "lobby/LobbyPanel.h"

// The bingo event screen. Only the mission refresh the profile calls is here yet.
class BingoEventUI : public LobbyPanel {
public:
    static inline BingoEventUI* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void RefreshMission() {}
};
