#pragma once
#include "shop/passes/PassLadderUI.h"

// The stage pass: three tabs of stage rows, each open once its stage is cleared; products 2030 to
// 2033, 2036 and 2037 open the bought tracks.
class StagePassUI : public PassLadderUI {
public:
    // The current stage the page was last laid out for; one below it before the first opening.
    int stage = 0;
    void Init() override;

protected:
    std::vector<PassLadder> MakeLadders() const override;
    std::array<const char*, 3> ClaimMessages() const override;
    const char* TabName() const override { return "word_shop_stagePass"; }
    bool ProgressGrew() override;
    // A purchase unlocks the stages passed; the current one, even cleared, waits for the next layout.
    bool OpensOnPurchase(const PassLadder&, const PassLadder::Rung& rung) const override {
        return PassLadder::StageBelowCurrent(rung.threshold);
    }
};
