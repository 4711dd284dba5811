#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace backend {

// The profile's "TournamentTier" text as the back end writes it: eleven fields joined by "/":
// save date, season, tier, group index, group start, group size, seed, the week's best scores,
// this season's placements, the previous season and its placements. Placements are
// {season, week, tier, rank, paid} groups joined by "_".
struct TournamentRecord {
    using Placement = std::array<int, 5>;

    std::string saveDate;
    int season = -1;
    int tier = -1;
    int tierIndex = -1;
    int minRank = -1;
    int groupCount = -1;
    int seed = -1;
    std::string scores;
    std::vector<Placement> placements;
    int beforeSeason = 0;
    std::vector<Placement> beforePlacements;

    // A damaged or foreign text reads as no record.
    static TournamentRecord Parse(const std::string& text);
    std::string Text() const;
    // Marks the placement of season, week and rank paid; false when there is none.
    bool MarkPaid(int season, int week, int rank);

    // The pieces of the stored texts: fields between separators, and whole decimal numbers.
    static std::vector<std::string> Split(const std::string& text, char separator);
    static std::optional<int> Number(const std::string& text);
};

}  // namespace backend
