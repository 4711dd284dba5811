#pragma once
#include "lobby/LobbyPanel.h"

// The special dungeon panel: the daily, gold and scroll dungeons and the two ad entries, each
// started by the lobby's starter. Nothing on it reports a dot yet.
class SpecialDungeonUI : public LobbyPanel {
public:
    // Binds its "DailyButton", "GoldButton", "ScrollButton", "AdsGoldButton" and "AdsScrollButton".
    void Awake() override;
    // The developer panel's daily dungeon effects, when it chose any, replace the day's.
    void UIOn() override;
};
