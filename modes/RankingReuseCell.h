#pragma once
#include "engine/ui/UIReuseCell.h"
#include "engine/ui/UIReuseCellData.h"
#include "modes/RankingRow.h"

// The recycling list's cell of a ranking: shows the record it is bound to on the ranking row of
// its object.
class RankingReuseCell : public engine::UIReuseCell {
public:
    // A ranking list's record.
    struct Record : engine::UIReuseCellData {
        RankingCell cell;
    };

    void UpdateData(const std::shared_ptr<engine::UIReuseCellData>& data) override;
};
