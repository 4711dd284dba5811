#pragma once
#include "client/PopupObj.h"
#include "shop/ShopData.h"

class EquipmentData;
class InvenItemData;
class ShopUI;

// The shop's buy confirmation of a daily offer: an item form with its count and cost, or an
// equipment form. Button 1 confirms, button 2 and the back key cancel.
class ShopBuyCheckPopup : public PopupObj {
public:
    ShopUI* shopUI = nullptr;
    engine::GameObject* itemBuyObj = nullptr;
    engine::GameObject* equipmentBuyObj = nullptr;
    engine::UILabel* itemNumLabel = nullptr;
    engine::UILabel* costLabel = nullptr;
    engine::UISprite* costIconSprite = nullptr;
    engine::UILabel* costLabel2 = nullptr;
    engine::UISprite* costIconSprite2 = nullptr;
    // The shown item's uid, for the screen's dump and the tests.
    std::string shownUid;

    // A closed confirmation under parent, its parts made.
    static ShopBuyCheckPopup* Create(engine::GameObject* parent, ShopUI* shop);

    void SetItemData(const InvenItemData& data, int num, ShopData::Payment payment, int price);
    void SetEquipmentData(const EquipmentData& data, ShopData::Payment payment, int price);
    // Every close leaves nothing selected: after a purchase, after a cancel, on the back key.
    void UIOff() override;
};
