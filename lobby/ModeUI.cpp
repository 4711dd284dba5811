/*
 * Runs the lobby panel that leads to the infinite mode and the tournament. Awake looks up the
 * widgets by path and binds the two buttons, so it has to run before the other methods have
 * anything to fill; a widget it does not find stays null and is skipped. UIOn writes the player's
 * figures into the widgets, and the tournament's only once that is unlocked, before the base class
 * opens the panel. The clicks and the red dots go through lobbyUI to the panel of each mode.
 */
#include "lobby/ModeUI.h"

#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "modes/InfiniteModeUI.h"
#include "modes/NowTournamentSeason.h"
#include "modes/TournamentData.h"
#include "modes/TournamentUI.h"
#include "online/LoginManager.h"
#include "online/Timer.h"
#include "profile/Player.h"

namespace {

using engine::Show;
bool TournamentUnlocked() { return LobbyUI::ContentUnlocked(static_cast<int>(Player::UnlockContents::TOURNAMENT)); }

// A path without a button binds nothing, so a layout may leave a button out.
void Bind(engine::GameObject* root, const char* path, ModeUI* panel, void (ModeUI::*click)()) {
    if (auto* button = engine::FindChildComponent<engine::UIButton>(root, path)) {
        button->onClick.Add(engine::Action::Of(panel, click));
    }
}

}  // namespace

// Numbers up to 99999 are shown in full. Above that the division drops the rest: 100000 gives
// "100K" and 123999 gives "123K".
std::string ModeUI::DistanceText(int distance) {
    return distance > 99999 ? std::to_string(distance / 1000) + "K" : std::to_string(distance);
}

const char* ModeUI::TierSprite(int tier) {
    switch (static_cast<TournamentData::TournamentTier>(tier)) {
        case TournamentData::TournamentTier::PLATINUM: return "tier_icon_platinum";
        case TournamentData::TournamentTier::GOLD: return "tier_icon_gold";
        case TournamentData::TournamentTier::SILVER: return "tier_icon_silver";
        // Any tier other than the three above shows bronze, so an unexpected number still gets an
        // icon.
        default: return "tier_icon_bronze";
    }
}

void ModeUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    infiniteDistanceLabel = engine::FindChildComponent<engine::UILabel>(root, "InfiniteButton/Distance");
    infiniteRedDot = engine::FindChild(root, "InfiniteButton/RedDot");
    tournamentLockObj = engine::FindChild(root, "TournamentButton/Lock");
    tournamentTierSprite = engine::FindChildComponent<engine::UISprite>(root, "TournamentButton/Tier");
    tournamentTierLabel = engine::FindChildComponent<engine::UILabel>(root, "TournamentButton/Season");
    tournamentScoreLabel = engine::FindChildComponent<engine::UILabel>(root, "TournamentButton/Score");
    tournamentRedDot = engine::FindChild(root, "TournamentButton/RedDot");
    // The label and the timer sit on the same object. The timer is added when the layout has none;
    // without the object both stay null and no countdown starts.
    if (engine::GameObject* remain = engine::FindChild(root, "TournamentButton/RemainTime")) {
        tournamentRemainTimeLabel = remain->GetComponent<engine::UILabel>();
        tournamentRemainTimer = remain->GetComponent<Timer>();
        if (tournamentRemainTimer == nullptr) tournamentRemainTimer = remain->AddComponent<Timer>();
    }
    Bind(root, "InfiniteButton", this, &ModeUI::InfiniteModeButtonClick);
    Bind(root, "TournamentButton", this, &ModeUI::TounamentModeButtonClick);
}

void ModeUI::UIOn() {
    const Player* player = LoginManager::player.get();
    if (infiniteDistanceLabel != nullptr) {
        // Without a player the distance is shown as 0.
        infiniteDistanceLabel->SetText(DistanceText(player != nullptr ? player->infiniteModeDistance : 0));
    }
    const bool unlocked = TournamentUnlocked();
    Show(tournamentLockObj, !unlocked);
    // While the tournament is locked its widgets keep what they held, and its timer is not
    // started.
    if (unlocked) SetTournamentInfo();
    LobbyPanel::UIOn();
}

void ModeUI::SetTournamentInfo() {
    const Player* player = LoginManager::player.get();
    // A missing player is treated as tier 0.
    if (tournamentTierSprite != nullptr) tournamentTierSprite->SetSpriteName(TierSprite(player != nullptr ? player->tournamentTier : 0));
    const auto& season = LoginManager::nowTournamentSeason;
    if (tournamentTierLabel != nullptr) {
        tournamentTierLabel->SetText(
            MultiString::Format(MultiString::Text("word_season"), {std::to_string(season != nullptr ? season->season : 0)}));
    }
    if (tournamentScoreLabel != nullptr) {
        tournamentScoreLabel->SetText(std::to_string(player != nullptr ? player->tournamentLastSaveScore : 0));
    }
    if (tournamentRemainTimeLabel != nullptr) tournamentRemainTimeLabel->SetText("");
    const auto& tournament = LoginManager::nowTournament;
    // The countdown starts only when the current tournament belongs to the current season. If the
    // data is missing or does not match, timerOn stays false and the next UIOn tries again; once
    // started, later openings leave the timer alone.
    if (!timerOn && tournament != nullptr && season != nullptr && tournament->season == season->season &&
        tournamentRemainTimer != nullptr) {
        tournamentRemainTimer->SetEndTime(tournament->SeasonEnd());
        tournamentRemainTimer->TimerSwitch(true);
        timerOn = true;
    }
}

void ModeUI::InfiniteModeButtonClick() {
    // Without a lobby or its mode panel the click does nothing.
    if (lobbyUI != nullptr && lobbyUI->infiniteModeUI != nullptr) lobbyUI->infiniteModeUI->UIOn();
}

void ModeUI::TounamentModeButtonClick() {
    if (lobbyUI != nullptr && lobbyUI->tournamentUI != nullptr) lobbyUI->tournamentUI->UIOn();
}

// Works out both results before showing them, so a red dot on one button does not keep the other
// from being updated. While the tournament is locked, the first condition ends the test: its panel
// is not asked and its dot is hidden. The result tells the caller whether either mode has
// something to show.
bool ModeUI::CheckRedDot() {
    const bool tournament = TournamentUnlocked() && lobbyUI != nullptr && lobbyUI->tournamentUI != nullptr &&
                            lobbyUI->tournamentUI->CheckRedDot();
    const bool infinite = lobbyUI != nullptr && lobbyUI->infiniteModeUI != nullptr && lobbyUI->infiniteModeUI->CheckRedDot();
    Show(tournamentRedDot, tournament);
    Show(infiniteRedDot, infinite);
    return tournament || infinite;
}
