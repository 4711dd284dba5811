#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class TextPopup;

// The stamina refill popup of the top bar: a daily number of refills for jewels at a rising price,
// and a daily number of refills for a rewarded ad (at once with the remove-ads product).
class StaminaPopup : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    engine::UILabel* jewelPriceLabel = nullptr;
    engine::UILabel* buyJewelCountLabel = nullptr;
    engine::UILabel* buyAdsCountLabel = nullptr;
    engine::UILabel* buyJewelStaminaLabel = nullptr;
    engine::UILabel* buyAdsStaminaLabel = nullptr;
    engine::UISprite* buyJewelButton = nullptr;
    engine::UISprite* buyAdsButton = nullptr;
    engine::GameObject* textPopupRoot = nullptr;
    engine::UISprite* adSprite = nullptr;
    std::vector<TextPopup*> textPopupList;

    // Takes its parts by name ("UI", "UI/Jewel/Button/Price", "UI/Jewel/Count", "UI/Jewel/Stamina",
    // "UI/Jewel/Button", "UI/Ads/Count", "UI/Ads/Stamina", "UI/Ads/Button", "UI/Ads/Button/Icon",
    // "UI/TextPopupRoot", "UI/CloseButton") and wires the buttons.
    void Awake() override;
    void Start() override;
    void UIOn();
    void UIOff();
    bool IsOpen() const;
    void SetJewelCountLabel();
    void SetAdsCountLabel();
    void BuyStaminaJewel();
    void BuyStaminaAds();
    void BuyStaminaAdsSuccess();
    void ShowTextPopup(const std::string& message, engine::Vector3 startPosition, engine::Vector3 endPosition);
    void DisableAllTextPopup();

    // Jewel refills bought today: never below 0, so a saved count above "stamina_buy_count" prices
    // the first refill.
    static int UsedJewelRefills(int buyCount, int left);
    // The price of the next jewel refill: the used-th of the "/" list, the last past its end.
    static int JewelPrice(const std::string& prices, int used);
};
