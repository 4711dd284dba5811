#pragma once
#include "lobby/LobbyPanel.h"

class InfiniteModeRankUI;

// The infinite-mode panel: its opening and closing, and its ranking part. The run screen, the
// distance rewards and the dots are not here yet.
class InfiniteModeUI : public LobbyPanel {
public:
    InfiniteModeRankUI* infiniteModeRankUI = nullptr;

    // Takes or makes the ranking part (also before its first activation).
    void Awake() override;
    void MakeParts();
    void Init() override;
    void RankButtonClick();
    // Starts an infinite run (the lobby's starter).
    void PlayButtonClick();
    // The lobby's infinite-mode ranking; none outside the lobby or before its panel is made.
    static InfiniteModeRankUI* LobbyRanking();

private:
    bool partsMade = false;
};
