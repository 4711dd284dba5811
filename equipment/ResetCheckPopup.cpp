/*
 * Works out what resetting an item gives back and previews the item as it will be. SetData comes
 * first: it stores the item and computes the returned materials, gold and stones once, and the
 * tabs and the confirm button then use those same numbers. SetTab redraws the popup for one of the
 * two resets and records which one is chosen, while able records whether that reset is possible.
 * ConfirmButtonClick reads both and passes the amounts to the equipment popup, which is asked to
 * do the reset.
 */
#include "equipment/ResetCheckPopup.h"

#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/InventoryUI.h"
#include "lobby/GetItemListObj.h"
#include "lobby/LobbyUI.h"

namespace {

using engine::Show;
using engine::FindChild;
using engine::FindChildComponent;

// Sets x and puts y and z to zero, so the tiles share one row at the height of their parent's
// origin.
void Place(engine::GameObject* object, float x) {
    if (object != nullptr) object->transform().SetLocalPosition({x, 0, 0});
}

}  // namespace

void ResetCheckPopup::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = ui = gameObject();
    titleLabel = FindChildComponent<engine::UILabel>(root, "Title");
    if (engine::GameObject* before = FindChild(root, "Before")) {
        // The object may carry the component already; it is added just when missing, so that there
        // are not two of them.
        beforeObj = before->GetComponent<InvenItemInfoObj>();
        if (beforeObj == nullptr) beforeObj = before->AddComponent<InvenItemInfoObj>();
    }
    if (engine::GameObject* after = FindChild(root, "Result/Main")) {
        mainObj = after->GetComponent<InvenItemInfoObj>();
        if (mainObj == nullptr) mainObj = after->AddComponent<InvenItemInfoObj>();
    }
    upItemObj = FindChild(root, "Result/UpItem");
    upItemBGSprite = FindChildComponent<engine::UISprite>(upItemObj, "BG");
    upItemSprite = FindChildComponent<engine::UISprite>(upItemObj, "Icon");
    upItemLabel = FindChildComponent<engine::UILabel>(upItemObj, "Label");
    goldObj = FindChild(root, "Result/Gold");
    goldLabel = FindChildComponent<engine::UILabel>(goldObj, "Label");
    stoneObj = FindChild(root, "Result/Stone");
    stoneSprite = FindChildComponent<engine::UISprite>(stoneObj, "Icon");
    stoneLabel = FindChildComponent<engine::UILabel>(stoneObj, "Label");
    nullItemObj = FindChild(root, "NullItem");
    nullItemLabel = FindChildComponent<engine::UILabel>(nullItemObj, "Label");
    explainLabel = FindChildComponent<engine::UILabel>(root, "Explain");
    confirmButton = FindChildComponent<engine::UIButton>(root, "ConfirmButton");
    confirmButtonLabel = FindChildComponent<engine::UILabel>(root, "ConfirmButton/Label");
    levelDownTabButton = FindChildComponent<engine::UIButton>(root, "LevelDownTab");
    downGradeTabButton = FindChildComponent<engine::UIButton>(root, "DownGradeTab");
    if (confirmButton != nullptr) confirmButton->onClick.Add(engine::Action::Of(this, &ResetCheckPopup::ConfirmButtonClick));
    if (levelDownTabButton != nullptr) levelDownTabButton->onClick.Add(engine::Action::Of(this, &ResetCheckPopup::LevelDownButtonClick));
    if (downGradeTabButton != nullptr) downGradeTabButton->onClick.Add(engine::Action::Of(this, &ResetCheckPopup::DownGradeButtonClick));
    if (auto* close = FindChildComponent<engine::UIButton>(root, "CloseButton")) close->onClick.Add(engine::Action::Of(this, &ResetCheckPopup::UIOff));
}

// A LEGEND item at sub-step 2 gives 2; a HERO item gives 1 at sub-step 1 and 3 at sub-step 2.
// Rarities without a case, and an upgrade below 1, give 0.
int ResetCheckPopup::ReturnedMaterials(ItemData::Rarity itemRarity, int upgrade) {
    if (upgrade < 1) return 0;
    switch (itemRarity) {
        case ItemData::Rarity::MYTH:
        case ItemData::Rarity::LEGEND: return upgrade;
        case ItemData::Rarity::HERO: return upgrade == 2 ? 3 : upgrade;
        default: return 0;
    }
}

// Does not redraw the tabs: one has to be selected afterwards, or the former item's preview stays
// on screen.
void ResetCheckPopup::SetData(const std::shared_ptr<EquipmentData>& item) {
    Bind();
    data = item;
    if (beforeObj != nullptr) beforeObj->SetEquipment(item.get());
    // Cleared before the early return, so that an item with nothing to reset, or no item, cannot
    // keep the amounts of the one before it.
    rarity = ItemData::Rarity::NONE;
    upItem = resetGold = resetStone = 0;
    if (item == nullptr || (item->level <= 1 && item->upgrade <= 0)) return;
    rarity = item->rarity;
    if (item->upgrade >= 1) {
        upItem = ReturnedMaterials(rarity, item->upgrade);
        // Left as it was for an item without upgrades; SetDownGrade reads it after turning such
        // items away.
        rarityBgName = GetItemListObj::FrameSprite(rarity);
    }
    std::tie(resetGold, resetStone) = EquipmentPopup::LevelCost(item->level);
}

// The confirm button just changes its sprite here; able = false is what makes ConfirmButtonClick
// do nothing.
void ResetCheckPopup::ShowNothing(const std::string& code) {
    Show(mainObj != nullptr ? mainObj->gameObject() : nullptr, false);
    Show(upItemObj, false);
    Show(goldObj, false);
    Show(stoneObj, false);
    Show(nullItemObj, true);
    if (nullItemLabel != nullptr) nullItemLabel->SetText(MultiString::Text(code));
    if (confirmButton != nullptr) confirmButton->SetNormalSprite("common_box_103");
    able = false;
}

void ResetCheckPopup::SetLevelDown() {
    Bind();
    if (data == nullptr || data->level <= 1) {
        ShowNothing("message_alreadyMinLevel");
        return;
    }
    // Works on a copy, because lowering the level on data itself would change the item before the
    // player confirms. The member keeps the copy alive after this method returns, as mainObj was
    // given a bare pointer to it.
    preview = std::make_shared<EquipmentData>(*data);
    preview->level = 1;
    if (mainObj != nullptr) mainObj->SetEquipment(preview.get());
    if (goldLabel != nullptr) goldLabel->SetText(std::to_string(resetGold));
    if (stoneLabel != nullptr) stoneLabel->SetText(std::to_string(resetStone));
    if (stoneSprite != nullptr) stoneSprite->SetSpriteName(InventoryUI::StoneSprite(static_cast<int>(data->equipmentType)));
    engine::GameObject* item = mainObj != nullptr ? mainObj->gameObject() : nullptr;
    // Three tiles, 160 apart and centred on 0.
    Place(item, -160);
    Place(goldObj, 0);
    Place(stoneObj, 160);
    Show(item, true);
    Show(goldObj, true);
    Show(stoneObj, true);
    // The other tab or ShowNothing may have left these visible.
    Show(upItemObj, false);
    Show(nullItemObj, false);
    if (confirmButton != nullptr) confirmButton->SetNormalSprite("common_box_102");
    able = true;
}

void ResetCheckPopup::SetDownGrade() {
    Bind();
    if (data == nullptr || data->upgrade <= 0) {
        ShowNothing("message_alreadyMinUpgrade");
        return;
    }
    preview = std::make_shared<EquipmentData>(*data);
    // A down-grade resets the level as well, which is why the gold and stones of the level come
    // back on this tab too.
    preview->level = 1;
    preview->upgrade = 0;
    preview->SetUpgradeRarityByRarity();
    if (mainObj != nullptr) mainObj->SetEquipment(preview.get());
    if (upItemBGSprite != nullptr) upItemBGSprite->SetSpriteName(rarityBgName);
    if (upItemSprite != nullptr) upItemSprite->SetSpriteName(GetItemListObj::SlotSprite(static_cast<int>(data->equipmentType)));
    if (upItemLabel != nullptr) upItemLabel->SetText(std::to_string(upItem));
    engine::GameObject* item = mainObj != nullptr ? mainObj->gameObject() : nullptr;
    // Gold alone decides the layout. With none to return, two tiles stand at -80 and 80; otherwise
    // four stand at -240, -80, 80 and 240, with the same gap of 160 around the centre.
    if (resetGold <= 0) {
        Place(item, -80);
        Place(upItemObj, 80);
        Show(goldObj, false);
        Show(stoneObj, false);
    } else {
        if (goldLabel != nullptr) goldLabel->SetText(std::to_string(resetGold));
        if (stoneLabel != nullptr) stoneLabel->SetText(std::to_string(resetStone));
        if (stoneSprite != nullptr) stoneSprite->SetSpriteName(InventoryUI::StoneSprite(static_cast<int>(data->equipmentType)));
        Place(item, -240);
        Place(upItemObj, -80);
        Place(goldObj, 80);
        Place(stoneObj, 240);
        Show(goldObj, true);
        Show(stoneObj, true);
    }
    Show(item, true);
    Show(upItemObj, true);
    Show(nullItemObj, false);
    if (confirmButton != nullptr) confirmButton->SetNormalSprite("common_box_102");
    able = true;
}

void ResetCheckPopup::SetTab(bool downGradeTab) {
    Bind();
    if (levelDownTabButton != nullptr) levelDownTabButton->SetNormalSprite(downGradeTab ? "equipment_btn_01" : "equipment_btn_02");
    if (downGradeTabButton != nullptr) downGradeTabButton->SetNormalSprite(downGradeTab ? "equipment_btn_02" : "equipment_btn_01");
    // Sets able for the chosen tab, so switching from an impossible reset to a possible one makes
    // the confirm button work again.
    if (downGradeTab) {
        SetDownGrade();
    } else {
        SetLevelDown();
    }
    const std::string word = MultiString::Text(downGradeTab ? "word_downGrade" : "word_levelDown");
    if (titleLabel != nullptr) titleLabel->SetText(word);
    if (confirmButtonLabel != nullptr) confirmButtonLabel->SetText(word);
    if (explainLabel != nullptr) explainLabel->SetText(MultiString::Text(downGradeTab ? "message_downGrade_explain" : "message_levelDown_explain"));
    // ConfirmButtonClick branches on this, so it must match the tab drawn above.
    downGrade = downGradeTab;
}

void ResetCheckPopup::LevelDownButtonClick() { SetTab(false); }
void ResetCheckPopup::DownGradeButtonClick() { SetTab(true); }

void ResetCheckPopup::ConfirmButtonClick() {
    if (!able || equipmentPopup == nullptr) return;
    if (downGrade) {
        // The amounts are the ones SetData computed, so the player gets what the tab showed.
        equipmentPopup->DownGrade(upItem, resetGold, resetStone);
    } else {
        equipmentPopup->LevelDown(resetGold, resetStone);
    }
    if (equipmentPopup->inventoryUI != nullptr) equipmentPopup->inventoryUI->SetStatLabel();
}

void ResetCheckPopup::UIOn() {
    Bind();
    gameObject()->SetActive(true);
    // Lets the lobby's escape handling close the popup. UIOff takes the entry out again, since a
    // leftover one would act on a closed popup.
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &ResetCheckPopup::UIOff));
}

void ResetCheckPopup::UIOff() {
    gameObject()->SetActive(false);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &ResetCheckPopup::UIOff));
}
