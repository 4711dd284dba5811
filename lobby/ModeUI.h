#pragma once
#include "lobby/LobbyPanel.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class Timer;

// The small screen between the lobby and the infinite-mode and tournament panels: the best
// distance, and the tournament's tier, season, score and time left once it is unlocked.
class ModeUI : public LobbyPanel {
public:
    engine::UILabel* infiniteDistanceLabel = nullptr;
    engine::GameObject* tournamentLockObj = nullptr;
    engine::UISprite* tournamentTierSprite = nullptr;
    engine::UILabel* tournamentTierLabel = nullptr;
    engine::UILabel* tournamentScoreLabel = nullptr;
    engine::UILabel* tournamentRemainTimeLabel = nullptr;
    Timer* tournamentRemainTimer = nullptr;
    engine::GameObject* infiniteRedDot = nullptr;
    engine::GameObject* tournamentRedDot = nullptr;
    // The time-left countdown runs: it is started once per panel.
    bool timerOn = false;

    // Takes its parts and binds its two buttons.
    void Awake() override;
    void UIOn() override;
    void SetTournamentInfo();
    void InfiniteModeButtonClick();
    void TounamentModeButtonClick();
    // Either mode has something waiting; lights the two dots.
    bool CheckRedDot() override;

    // A distance as the panel shows it: in full up to 99 999, else whole thousands and "K".
    static std::string DistanceText(int distance);
    static const char* TierSprite(int tier);
};
