#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "shop/ShopData.h"

#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class AccruePackageProductItem;
class AccruePackageUI;

// One product of the accrued package screen: its name with the count left this period, its item
// slots, its price or ad badge, sold-out mark and red dot.
class AccruePackageProduct : public engine::Component {
public:
    static constexpr int kSlots = 4;

    static AccruePackageProduct* Create(engine::GameObject* parent, AccruePackageUI* owner);
    void Awake() override { Bind(); }
    void Init(const ShopData& row);
    // The name with the count left; true when nothing was bought this period.
    bool SetRemain();
    void BuyButtonClick();
    void ForcedBuy();
    void ShowItemInfo(const std::string& itemName, engine::Vector3 targetPosition);
    void CheckRemoveAds();
    void SetRedDot(bool on);
    const ShopData& GetShopData() const { return data; }
    // The package's lines make equipment (an equipment or random box item).
    bool MakesEquipment() const;
    // The local place of slot i of n, where the layout has one.
    static bool SlotPlace(int n, int i, engine::Vector3& at);

    AccruePackageUI* accruePackageUI = nullptr;
    ShopData data;
    engine::UILabel* nameLabel = nullptr;
    engine::GameObject* badgeObj = nullptr;
    engine::UILabel *badgePercentLabel = nullptr, *badgeTextLabel = nullptr;
    std::vector<AccruePackageProductItem*> itemObjs;
    engine::UILabel* priceLabel = nullptr;
    engine::GameObject* soldOutObj = nullptr;
    engine::UISprite* adBadgeSprite = nullptr;
    engine::GameObject* buyButton = nullptr;
    engine::GameObject* nameInfoObj = nullptr;
    engine::UILabel* nameInfoLabel = nullptr;
    engine::UISprite* nameInfoBG = nullptr;
    engine::GameObject* redDotObj = nullptr;

private:
    void Bind();
    bool bound = false;
};
