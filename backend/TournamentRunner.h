#pragma once
#include <string>
#include <vector>

namespace backend {

class EmbeddedBackend;

// The seam for the tournament season runner: it places players in tiers and groups and writes
// their tournament records. The back end lets it catch up with the server clock before it answers
// a sign-in or a title-data read, and calls it from the tournament scripts, in their transaction.
class TournamentRunner {
public:
    virtual ~TournamentRunner() = default;
    // Everything the clock has made due: new seasons, placements, week ends, bot scores.
    virtual void CatchUp(EmbeddedBackend&) {}
    virtual void ChangeTier(EmbeddedBackend& backend) = 0;
    virtual void AddTierPlayers(EmbeddedBackend& backend, const std::string& leaderboardName,
                                const std::vector<std::string>& playerIds) = 0;
    // The client has paid these placements ("season_week_rank" joined by "/").
    virtual void MarkPaid(EmbeddedBackend&, const std::string& /*playerId*/, const std::string& /*rewardString*/) {}
};

}  // namespace backend
