#pragma once
#include "shop/passes/PassLadderUI.h"

// The growth packages: two tabs of player-level rows; products 2007 and 2008 open tab 1's bought
// tracks, 2034 and 2035 tab 2's.
class GrowthPackageUI : public PassLadderUI {
public:
    // The player level the page was last laid out for.
    int level = 0;
    void Init() override;

protected:
    std::vector<PassLadder> MakeLadders() const override;
    std::array<const char*, 3> ClaimMessages() const override;
    const char* TabName() const override { return "word_shop_growthPackage"; }
    bool ProgressGrew() override;
    bool TakesBackKey() const override { return true; }
};
