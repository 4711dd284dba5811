#pragma once
#include "engine/Component.h"
#include "shop/ShopData.h"
#include "shop/StagePackageData.h"

#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class ShopUI;

// The strip above the package list that offers the packages of stages passed, one at a time with
// arrows between them.
class StagePackageProduct : public engine::Component {
public:
    ShopUI* shopUI = nullptr;
    std::vector<StagePackageData> stagePackageList;
    int index = 0;
    ShopData shopData;
    int price = 0;
    int discount = 0;
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* stageLabel = nullptr;
    engine::UISprite* priceIconSprite = nullptr;
    engine::UILabel* priceLabel = nullptr;
    // The item lines shown, up to four.
    std::vector<engine::UILabel*> rewardItems;
    engine::GameObject* leftButton = nullptr;
    engine::GameObject* rightButton = nullptr;
    engine::GameObject* discountObj = nullptr;
    engine::UILabel* discountLabel = nullptr;
    engine::UILabel* discountTextLabel = nullptr;
    engine::GameObject* popularObj = nullptr;
    engine::GameObject* buyButton = nullptr;

    static StagePackageProduct* Create(engine::GameObject* parent, ShopUI* shop);
    void Init(std::vector<StagePackageData> offers);
    void RefreshPackageData();
    void SetBonus();
    void LeftButtonClick();
    void RightButtonClick();
    void BuyItem();
    const ShopData& GetShopData() const { return shopData; }
};
