// The tournament score's post to the leaderboard of the player's tier.
#include "modes/TournamentData.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

#include <array>

// Gives an empty name when there is no leaderboard to post to. Without nowTournament the season is
// taken as -1, so that case falls out by the same test as a season below 1.
std::string LoginManager::TournamentStatisticName() {
    static constexpr std::array<const char*, 4> kTiers = {"Bronze1", "Silver1", "Gold1", "Platinum1"};
    const int season = nowTournament ? nowTournament->season : -1;
    if (player == nullptr || season < 1) return {};
    // A player who never entered counts in the lowest tier.
    if (player->tournamentSeason < 1) return kTiers[0];
    // An entry from another season does not count: with season 5 running, a stored 4 ends here.
    if (player->tournamentSeason != season) return {};
    const int tier = player->tournamentTier;
    // Tiers count from 1 and the table from 0, so tier 3 reads index 2, Gold1. A tier outside 1 to
    // 4 gives an empty name instead of reading past the table.
    return tier >= 1 && tier <= 4 ? kTiers[static_cast<std::size_t>(tier - 1)] : std::string();
}

void LoginManager::AddTournamentScore(int score, const Action& finishAction) {
    const std::string statistic = TournamentStatisticName();
    if (statistic.empty()) {
        // With nothing to post the caller's follow-up still runs, at once.
        if (finishAction) finishAction();
        return;
    }
    if (ServerScriptManager::instance == nullptr) return;
    ServerScriptManager::instance->UpdatePlayerStatistics(statistic, score, finishAction);
}
