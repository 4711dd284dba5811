#pragma once
#include "lobby/LobbyPanel.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// Remove ads (product 2015): bought once for good, it turns rewarded ads off (what they would pay
// is paid at once) and grants the items of package "removeAds".
class RemoveAdsUI : public LobbyPanel {
public:
    static constexpr int kProduct = 2015;

    void Awake() override;
    void Init() override;
    void UIOn() override;
    void SetInfo();
    void BuyButtonClick();
    void BuyRemoveAdsSuccess();

    engine::GameObject* buyButtonObj = nullptr;
    engine::UILabel* priceLabel = nullptr;
    engine::UILabel* durationLabel = nullptr;
    // The ad-free mark, and the cell of the package's first item.
    engine::GameObject* adsRewardObj = nullptr;
    engine::GameObject* rewardObj1 = nullptr;
    engine::UISprite *rewardBgSprite1 = nullptr, *rewardIconSprite1 = nullptr;
    engine::UILabel* rewardLabel1 = nullptr;
    bool init = false;

private:
    void Bind();
    bool bound = false;
};
