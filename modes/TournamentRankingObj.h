#pragma once
#include "engine/ui/UIReuseCell.h"
#include "engine/ui/UIReuseCellData.h"
#include "modes/RankingRow.h"

#include <memory>
#include <string>

class TournamentUI;

using TournamentRankData = RankingEntry;

// The record the ranking's recycling list holds for one row.
class TournamentRankCell : public engine::UIReuseCellData {
public:
    TournamentRankCell() = default;
    explicit TournamentRankCell(TournamentRankData row) : data(std::move(row)) {}
    TournamentRankData data;
};

// A tournament ranking row: an entry without a nickname shows "User_" and its id; large scores
// are shortened.
class TournamentRankingObj : public RankingRow {
public:
    // The recycling list's view of the row on its object: a rebind shows the record in the row.
    class ListCell : public engine::UIReuseCell {
    public:
        void UpdateData(const std::shared_ptr<engine::UIReuseCellData>& data) override;
    };

    TournamentUI* tournamentUI = nullptr;

    using RankingRow::Init;
    void Init(const TournamentRankCell& cell);
    // "12.3K" above 9,999 and "1.23M" above 999,999, the digits cut off.
    static std::string ScoreText(int score);

protected:
    std::string ShownName(const RankingEntry& data) const override;
    std::string ShownScore(int score) const override { return ScoreText(score); }
};
