#pragma once
#include "shop/passes/PassLadderUI.h"

// The hunting pass: one tab of kill-count rows, each open once the kills are above it; products
// 2038 and 2039 open its bought tracks.
class HuntingPassUI : public PassLadderUI {
protected:
    std::vector<PassLadder> MakeLadders() const override;
    std::array<const char*, 3> ClaimMessages() const override;
    const char* TabName() const override { return "word_shop_huntingPass"; }
};
