/*
 * Lets the recycling list refill a ranking row: ListCell receives a record, finds the row
 * component on its own object and has it pass the index and entry to the base row. A record of
 * another type is ignored.
 */
#include "modes/TournamentRankingObj.h"

#include "engine/GameObject.h"

#include <fmt/format.h>

void TournamentRankingObj::ListCell::UpdateData(const std::shared_ptr<engine::UIReuseCellData>& data) {
    const auto* cell = dynamic_cast<const TournamentRankCell*>(data.get());
    auto* row = gameObject()->GetComponent<TournamentRankingObj>();
    if (cell != nullptr && row != nullptr) row->Init(*cell);
}

void TournamentRankingObj::Init(const TournamentRankCell& cell) { RankingRow::Init(RankingCell{cell.Index, cell.data}); }

std::string TournamentRankingObj::ScoreText(int score) {
    // 1,050,000 gives "1.05M", the padding keeping the zero; 999,999 gives "999.9K".
    if (score > 999'999) return fmt::format("{}.{:02}M", score / 1'000'000, score % 1'000'000 / 10'000);
    if (score > 9'999) return fmt::format("{}.{}K", score / 1'000, score % 1'000 / 100);
    return std::to_string(score);
}

std::string TournamentRankingObj::ShownName(const RankingEntry& data) const {
    return data.nickname.empty() ? "User_" + data.id : data.nickname;
}
