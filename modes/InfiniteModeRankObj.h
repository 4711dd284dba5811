#pragma once
#include "modes/RankingRow.h"

#include <string>

class InfiniteModeRankUI;

using InfiniteModeRankData = RankingEntry;
using InfiniteModeRankCell = RankingCell;

// An infinite-mode ranking row: an entry without a nickname shows its id; scores are distances.
class InfiniteModeRankObj : public RankingRow {
public:
    InfiniteModeRankUI* infiniteModeRankUI = nullptr;

protected:
    std::string ShownName(const RankingEntry& data) const override;
    std::string ShownScore(int score) const override;
};
