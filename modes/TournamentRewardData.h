#pragma once
#include "events/GrantLines.h"
#include "modes/TournamentData.h"

#include <string>
#include <vector>

// The rewards of one rank bracket of a tier in a season, or (minimum rank 0) the tier's own
// reward: entry i of the two lists is one reward.
class TournamentRewardData {
public:
    int uid = 0;
    int season = 0;
    TournamentData::TournamentTier tournamentTier = TournamentData::TournamentTier::NONE;
    int minRank = 0;
    int maxRank = 0;
    std::string rewardUidString;
    std::string rewardQuantityString;
    std::vector<std::string> rewardUid;
    std::vector<int> rewardQuantity;

    void SetReward();
    bool IsTierReward() const { return minRank == 0; }
    bool Covers(int rank) const { return minRank >= 1 && minRank <= rank && rank <= maxRank; }
    // The row's items as granted lines: a random box gives one equipment line per unit of its
    // count, each drawn from its first catalog with its own rarity. Materials, money and
    // consumables keep their row's rarity, and in a tier claim profile icons and frames too.
    void AddLines(GrantLines& lines, bool tierClaim) const;
};
