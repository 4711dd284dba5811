#pragma once
#include "backend/TournamentRunner.h"
#include "backend/Types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// How the season runner groups and moves players.
struct TournamentRules {
    // Entries of a group, players and bots together.
    int groupSize = 50;
    // Players per group in Bronze, Silver, Gold and Platinum; bots fill the rest.
    std::array<int, 4> players{30, 35, 40, 50};
    // A group's top ranks move up a tier, and from this rank on down one.
    int promoted = 5;
    int droppedFrom = 16;
    std::uint64_t botSeed = 0x7A11;
    // Score of a bot's scheduled day, and the hour it lands.
    int botScoreMin = 50;
    int botScoreMax = 151;
    int botHourMin = 2;
    int botHourMax = 23;
};

// The back end's season runner: publishes "NowTournamentSeason" from "TournamentSchedule" by the
// server clock, places every joined account in Bronze, lays out the tier groups on the
// "{Tier}Group1" (players) and "{Tier}Group2" (bots) boards, grows the bots' scores, and at each
// week's end ranks the groups, writes the placements and moves the tiers.
class TournamentSeasonRunner : public TournamentRunner {
public:
    explicit TournamentSeasonRunner(TournamentRules rules = {});

    void CatchUp(EmbeddedBackend& backend) override;
    // The week's end pass of the running week, now.
    void ChangeTier(EmbeddedBackend& backend) override;
    // Moves the players into the tier of a score board ("Gold1") and lays the groups out again.
    void AddTierPlayers(EmbeddedBackend& backend, const std::string& leaderboardName,
                        const std::vector<std::string>& playerIds) override;
    void MarkPaid(EmbeddedBackend& backend, const std::string& playerId, const std::string& rewardString) override;

    const TournamentRules& Rules() const { return rules; }
    static const std::array<const char*, 4> kTierNames;
    // The tier a group's rank moves a player to, within Bronze to Platinum.
    static int MovedTier(int tier, int rank, const TournamentRules& rules);
    // A bot's score of a week at a time, from its seeds: each of the seven days adds its score at
    // its hour, or once the day has passed. Times are the game's clock (UTC + 9 h), in ms.
    static int BotScore(std::uint64_t seed, const TournamentRules& rules, UtcMillis weekStart, UtcMillis now);

private:
    struct Season;
    struct Tables;
    struct Entry;

    void WeekEnd(EmbeddedBackend& backend, const Season& season, int week, UtcMillis at);
    void Regroup(EmbeddedBackend& backend, int season, UtcMillis now);
    void PlaceNewcomers(EmbeddedBackend& backend, int season, UtcMillis now);
    void GrowBots(EmbeddedBackend& backend, const Season& season, int week, UtcMillis at);
    std::vector<std::int64_t> Bots(EmbeddedBackend& backend, std::size_t count);
    void LayOutBots(EmbeddedBackend& backend, int tier, int groups);
    void StartNewVersions(EmbeddedBackend& backend, bool scores);
    std::uint64_t BotSeedOf(std::int64_t bot, int season, int week, int tier) const;

    TournamentRules rules;
};

}  // namespace backend
