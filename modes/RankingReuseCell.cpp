/*
 * Copies the bound record and stamps it with the cell's current Index, since recycling moves
 * cells; a foreign record changes nothing.
 */
#include "modes/RankingReuseCell.h"

void RankingReuseCell::UpdateData(const std::shared_ptr<engine::UIReuseCellData>& data) {
    const auto* record = dynamic_cast<const Record*>(data.get());
    RankingRow* row = GetComponent<RankingRow>();
    if (record == nullptr || row == nullptr) return;
    RankingCell shown = record->cell;
    shown.Index = Index;
    row->Init(shown);
}
