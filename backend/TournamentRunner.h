#pragma once
#include <string>
#include <vector>

namespace backend {

class EmbeddedBackend;

// The seam for the tournament season runner: it places players in tiers and groups and writes
// their tournament records. The back end calls it from the tester-only tournament scripts.
class TournamentRunner {
public:
    virtual ~TournamentRunner() = default;
    virtual void ChangeTier(EmbeddedBackend& backend) = 0;
    virtual void AddTierPlayers(EmbeddedBackend& backend, const std::string& leaderboardName,
                                const std::vector<std::string>& playerIds) = 0;
};

}  // namespace backend
