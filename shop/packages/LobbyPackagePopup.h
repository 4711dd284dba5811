#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "shop/PackageData.h"
#include "shop/ShopData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class EquipmentData;
class InvenItemData;
class InvenItemInfoObj;
class LobbyPackagePopup;
class ShopUI;

// One item line of the package buy popup: its icon on its rarity frame and its count; a tap shows
// the item's name over it.
class LobbyPackageProduct : public engine::Component {
public:
    void Init(const std::string& uid, int rarity, int num);
    void ClickItem();

    LobbyPackagePopup* lobbyPackagePopup = nullptr;
    InvenItemInfoObj* invenItemInfoObj = nullptr;
    std::shared_ptr<EquipmentData> equipmentData;
    std::shared_ptr<const InvenItemData> itemData;
    bool equipment = false;
    // The count shown, for the tests and the driver.
    int shownNum = 0;
};

// The shop's package buy popup: a package product's item lines in one centred row, its price text,
// and the buy button that hands the product to the shop.
class LobbyPackagePopup : public engine::Component {
public:
    static constexpr float kCellSpacing = 200;

    // A closed popup under parent, its parts made.
    static LobbyPackagePopup* Create(engine::GameObject* parent, ShopUI* shop);

    void Init(const ShopData& shopData, const PackageData& packageData);
    void UIOn();
    void UIOff();
    bool IsOpen() const;
    void BuyButtonClick();
    // Buys the product as the buy button does, without the inventory check.
    void ForcedBuy();
    void ShowNameInfo(const std::string& name, engine::Vector3 targetPosition);

    engine::GameObject* ui = nullptr;
    ShopUI* shopUI = nullptr;
    engine::GameObject* productRoot = nullptr;
    std::vector<LobbyPackageProduct*> lobbyPackageProductList;
    engine::UILabel* titleLabel = nullptr;
    engine::UILabel* priceLabel = nullptr;
    engine::GameObject* buyButtonObj = nullptr;
    engine::GameObject* nameInfoObj = nullptr;
    engine::UILabel* nameInfoLabel = nullptr;
    engine::UISprite* nameInfoSprite = nullptr;
    ShopData shopData;
    PackageData packageData;
    bool filled = false;

private:
    LobbyPackageProduct* MakeCell();
    void Buy();
};
