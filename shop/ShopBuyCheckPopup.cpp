/*
 * Builds the purchase confirmation popup in code and fills it for either an item or a piece of
 * equipment. Create makes both layouts under one UI object and leaves it hidden; SetItemData and
 * SetEquipmentData each show their own layout, hide the other and record the uid shown. The title
 * and first button are shared, so the button moves to suit the layout. Closing through UIOff also
 * cancels the purchase in the shop.
 */
#include "shop/ShopBuyCheckPopup.h"

#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PanelParts.h"
#include "shop/ShopUI.h"

namespace {

void Cost(engine::UISprite* icon, engine::UILabel* label, ShopData::Payment payment, int price) {
    // Any payment other than jewel or gold leaves both the icon and the price text as they were.
    if (payment != ShopData::Payment::JEWEL && payment != ShopData::Payment::GOLD) return;
    if (icon != nullptr) icon->SetSpriteName(payment == ShopData::Payment::JEWEL ? "ui_item_jewel" : "ui_item_gold");
    engine::SetText(label, std::to_string(price));
}

}  // namespace

ShopBuyCheckPopup* ShopBuyCheckPopup::Create(engine::GameObject* parent, ShopUI* shop) {
    engine::GameObject* root = engine::GameObject::Create("ShopBuyCheckPopup", parent, false);
    // Over the shop's lists, as the result popup.
    engine::TakeOrAdd<engine::UIPanel>(root)->SetDepth(30);
    engine::GameObject* ui = lobbyparts::Child(root, "UI");
    lobbyparts::Widget<engine::UILabel>(ui, "Title", {0, 300, 0});
    engine::ButtonOrMade(ui, "Button1");
    engine::ButtonOrMade(ui, "Button2")->transform().SetLocalPosition({600, 350, 0});
    auto* popup = root->AddComponent<ShopBuyCheckPopup>();
    // Switched on only once the title, buttons and component are in place.
    root->SetActive(true);
    popup->shopUI = shop;
    popup->itemBuyObj = lobbyparts::Child(ui, "ItemBuy");
    popup->itemNumLabel = lobbyparts::Widget<engine::UILabel>(popup->itemBuyObj, "ItemNumLabel");
    popup->costLabel = lobbyparts::Widget<engine::UILabel>(popup->itemBuyObj, "CostLabel", {0, -233, 0});
    popup->costIconSprite = lobbyparts::Widget<engine::UISprite>(popup->itemBuyObj, "CostIcon", {-80, -233, 0});
    popup->equipmentBuyObj = lobbyparts::Child(ui, "EquipmentBuy");
    popup->costLabel2 = lobbyparts::Widget<engine::UILabel>(popup->equipmentBuyObj, "CostLabel2", {0, -373, 0});
    popup->costIconSprite2 = lobbyparts::Widget<engine::UISprite>(popup->equipmentBuyObj, "CostIcon2", {-80, -373, 0});
    popup->ui->SetActive(false);
    return popup;
}

void ShopBuyCheckPopup::SetItemData(const InvenItemData& data, int num, ShopData::Payment payment, int price) {
    engine::Show(itemBuyObj, true);
    engine::Show(equipmentBuyObj, false);
    SetTitle(MultiString::Text(data.name));
    engine::SetText(itemNumLabel, std::to_string(num));
    // Matches the height of this layout's cost row, y -233; the equipment layout has its own at
    // -373.
    if (button1Obj != nullptr) button1Obj->transform().SetLocalPosition({0, -233, 0});
    Cost(costIconSprite, costLabel, payment, price);
    shownUid = data.uid;
}

void ShopBuyCheckPopup::SetEquipmentData(const EquipmentData& data, ShopData::Payment payment, int price) {
    engine::Show(equipmentBuyObj, true);
    engine::Show(itemBuyObj, false);
    SetTitle(MultiString::Text(data.name));
    if (button1Obj != nullptr) button1Obj->transform().SetLocalPosition({0, -373, 0});
    Cost(costIconSprite2, costLabel2, payment, price);
    shownUid = data.uid;
}

void ShopBuyCheckPopup::UIOff() {
    // The shop hears of the cancel before the base class closes the popup.
    if (shopUI != nullptr) shopUI->CancelBuy();
    PopupObj::UIOff();
}
