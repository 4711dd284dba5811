/*
 * Shows one offer of the multi pick and passes its taps to the shop by index. The shop keeps the
 * list of marked offers and switches selectObj on and off itself, so this button holds no marked
 * state of its own.
 */
#include "buffs/BuffShopMultiButton.h"

#include "buffs/BuffShopButton.h"
#include "buffs/BuffShopParts.h"
#include "buffs/BuffShopUI.h"
#include "buffs/StageBuffData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string>

void BuffShopMultiButton::Awake() {
    engine::GameObject* self = gameObject();
    if (selectButton == nullptr) selectButton = self->GetComponent<engine::UIButton>();
    if (selectButton != nullptr) selectButton->onClick.Add(engine::Action::Of(this, &BuffShopMultiButton::SelectBuff));
    if (bgSprite == nullptr) bgSprite = self->GetComponent<engine::UISprite>();
    if (iconSprite == nullptr) iconSprite = BuffShopParts::Sprite("Icon", self, {0, 30, 0}, 120, 120);
    if (nameLabel == nullptr) nameLabel = BuffShopParts::Label("NameLabel", self, {0, -90, 0});
    if (selectObj == nullptr) {
        selectObj = BuffShopParts::Sprite("Select", self, {80, 100, 0}, 60, 60, "common_box_102")->gameObject();
        // The mark starts hidden, as no offer is chosen yet.
        selectObj->SetActive(false);
    }
}

void BuffShopMultiButton::SetData(BuffShopUI* shop, int index, const std::shared_ptr<StageBuffData>& row) {
    buffShopUI = shop;
    buttonIndex = index;
    buffData = row;
    // A null row leaves the old icon and name in place; SetMultiBuff hides the button in that
    // case, so they do not show.
    if (row == nullptr) return;
    if (iconSprite != nullptr) iconSprite->SetSpriteName(row->iconName);
    if (nameLabel != nullptr) nameLabel->SetText(MultiString::Text(row->name));
    const std::string frame = BuffShopButton::RarityFrame(static_cast<int>(row->buffRarity));
    if (frame.empty()) return;
    if (bgSprite != nullptr) bgSprite->SetSpriteName(frame);
    // By default bgSprite lies on the button's own object, so the button gets the same frame as
    // its normal sprite to keep the two in step.
    if (selectButton != nullptr) selectButton->SetNormalSprite(frame);
}

void BuffShopMultiButton::SelectBuff() {
    if (buffShopUI != nullptr) buffShopUI->SelectMultiBuff(buttonIndex);
}
