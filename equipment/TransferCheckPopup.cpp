/*
 * Shows the stones and gold of a transfer and lets the player choose between two actions of the
 * equipment popup. Bind finds the parts once, SetReturnItem fills them in, and either button runs
 * its action and then closes the popup.
 */
#include "equipment/TransferCheckPopup.h"

#include "engine/Action.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/InventoryUI.h"

#include <string>

namespace {

// A path without a button is skipped silently, so a layout may leave one out.
void Wire(engine::GameObject* root, const char* path, const engine::Action& action) {
    if (auto* button = engine::FindChildComponent<engine::UIButton>(root, path)) button->onClick.Add(action);
}

void SetText(engine::UILabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace

void TransferCheckPopup::Bind() {
    // UIOn and SetReturnItem both bind, so they can come in either order; the flag keeps the
    // button handlers from being added twice.
    if (bound) return;
    bound = true;
    engine::GameObject* root = ui = gameObject();
    stoneSprite = engine::FindChildComponent<engine::UISprite>(root, "Stone");
    stoneLabel = engine::FindChildComponent<engine::UILabel>(root, "StoneLabel");
    goldLabel = engine::FindChildComponent<engine::UILabel>(root, "GoldLabel");
    Wire(root, "Button1", engine::Action::Of(this, &TransferCheckPopup::Button1Click));
    Wire(root, "Button2", engine::Action::Of(this, &TransferCheckPopup::Button2Click));
}

void TransferCheckPopup::UIOn() {
    Bind();
    gameObject()->SetActive(true);
}

void TransferCheckPopup::UIOff() { gameObject()->SetActive(false); }

void TransferCheckPopup::SetReturnItem(int equipmentType, int stoneNum, int goldNum) {
    Bind();
    // Types outside 1 to 6 leave the stone picture as it was, while both numbers are still
    // written.
    if (stoneSprite != nullptr && equipmentType >= 1 && equipmentType <= 6) stoneSprite->SetSpriteName(InventoryUI::StoneSprite(equipmentType));
    SetText(stoneLabel, std::to_string(stoneNum));
    SetText(goldLabel, std::to_string(goldNum));
}

void TransferCheckPopup::Button1Click() {
    // Without an equipment popup the press only closes this one.
    if (equipmentPopup != nullptr) equipmentPopup->Equip();
    UIOff();
}

void TransferCheckPopup::Button2Click() {
    if (equipmentPopup != nullptr) equipmentPopup->Transfer();
    UIOff();
}
