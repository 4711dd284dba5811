#pragma once
#include "modes/TournamentData.h"

#include <string>
#include <vector>

// The rewards of one rank bracket of a tier in a season: entry i of the two lists is one reward.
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
};
