/*
 * Draws one item of a product cell and passes presses on to that cell, a tap taking the same path
 * as the buy button.
 */
#include "shop/packages/AccruePackageProductItem.h"

#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/ui/UIBoxCollider.h"
#include "equipment/InvenItemInfoObj.h"
#include "lobby/PanelParts.h"
#include "shop/packages/AccruePackageProduct.h"
#include "shop/passes/PassParts.h"

void AccruePackageProductItem::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    itemObj = lobbyparts::Widget<InvenItemInfoObj>(root, "ItemInfo");
    // The size is given only to a collider added here; an existing one keeps its own.
    if (root->GetComponent<engine::UIBoxCollider>() == nullptr) root->AddComponent<engine::UIBoxCollider>()->size = {110, 110, 0};
    engine::TakeOrAdd<engine::UISprite>(root)->SetDepth(passparts::kTapDepth);
    BindPress(root);
}

void AccruePackageProductItem::SetInvenItemData(std::shared_ptr<const InvenItemData> item, int num) {
    // The cell may fill a slot before its Awake has run, so the widgets are made sure of first.
    Bind();
    itemData = std::move(item);
    itemNum = num;
    if (itemObj != nullptr && itemData != nullptr) itemObj->SetInvenItem(*itemData, num);
}

void AccruePackageProductItem::Tapped() {
    if (accruePackageProduct != nullptr) accruePackageProduct->BuyButtonClick();
}

void AccruePackageProductItem::InfoOn() {
    // A slot that was never filled has no name to show.
    if (accruePackageProduct == nullptr || itemData == nullptr) return;
    accruePackageProduct->ShowItemInfo(MultiString::Text(itemData->name), transform().position());
}
