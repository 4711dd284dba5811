#pragma once
#include "modes/RankingRow.h"

#include <string>

class TournamentUI;

using TournamentRankData = RankingEntry;
using TournamentRankCell = RankingCell;

// A tournament ranking row: an entry without a nickname shows "User_" and its id; large scores
// are shortened.
class TournamentRankingObj : public RankingRow {
public:
    TournamentUI* tournamentUI = nullptr;

    // "12.3K" above 9,999 and "1.23M" above 999,999, the digits cut off.
    static std::string ScoreText(int score);

protected:
    std::string ShownName(const RankingEntry& data) const override;
    std::string ShownScore(int score) const override { return ScoreText(score); }
};
