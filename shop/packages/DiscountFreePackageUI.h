#pragma once
#include "engine/DateTime.h"
#include "lobby/LobbyPanel.h"

#include <array>

namespace engine {
class UILabel;
}

class InvenItemInfoObj;
class ShopData;
class Timer;

// The one-time offer of package "discountFreePackage1" from current stage 11: five steps of one day
// from its start, steps 1 to 4 sold as the real-money products 2040 to 2043, step 5 given as 2044.
// Taking it at any step ends the offer; so does a sixth day.
class DiscountFreePackageUI : public LobbyPanel {
public:
    static constexpr int kFirstProduct = 2040;
    static constexpr int kFreeProduct = 2044;
    static constexpr int kFreeStep = 5;
    static constexpr int kEnded = 6;
    static constexpr const char* kPackage = "discountFreePackage1";

    void Awake() override;
    void UIOn() override;
    // Brings the step up to date: the first call takes the stored step; later ones count whole days
    // from the start and store a step that rose. Also the countdown's end.
    void Init() override;
    void SetInfo();
    void CheckTimer();
    void BuyButtonClick();
    // A sold step was bought: the offer ends and the store-charged package is granted.
    void BuyDFPackageSuccess(const ShopData& shopData);

    std::array<engine::UILabel*, 2> explainLabels{};
    std::array<InvenItemInfoObj*, 4> rewardItems{};
    engine::UILabel* nextPriceLabel = nullptr;
    engine::GameObject* basePriceObj = nullptr;
    engine::GameObject* priceObj = nullptr;
    engine::UILabel* basePriceLabel = nullptr;
    engine::UILabel* priceLabel = nullptr;
    Timer* discountTimer = nullptr;
    // The step shown; 0 until the first Init.
    int level = 0;
    engine::DateTime startDate;

private:
    void Bind();
    void FillRewards();
    // Taken: the stored step ends the offer, the lobby's button goes, the popup closes.
    void EndOffer();
    bool bound = false;
};
