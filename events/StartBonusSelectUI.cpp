/*
 * Lets the player choose one piece of equipment and stores that choice. SetRewardList builds a
 * cell per catalog row, a tap arrives at SelectItem(int), and the button opens a popup whose
 * confirmation runs SelectItem(). That one writes the profile entry, saves and hands uid and end
 * time to StartBonusUI, which switches to the waiting page. selectIndex links these steps: -1
 * means no choice, otherwise it is a position in selectObjList.
 */
#include "events/StartBonusSelectUI.h"

#include "client/PopupManager.h"
#include "client/PopupObj.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/ui/UISprite.h"
#include "equipment/InvenItemInfoObj.h"
#include "events/StartBonusSelectObj.h"
#include "events/StartBonusUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/RandomBoxCatalogData.h"

namespace {

constexpr float kCellStep = 200;
constexpr float kFirstCellX = -300;
constexpr int kWaitDays = 3;
constexpr const char* kCellTemplate = "UI/InventoryItemObj";

// Builds a cell from the template when it is loaded, else from a bare object. Either way
// InvenItemInfoObj is added before the cell looks it up.
StartBonusSelectObj* MakeCell(engine::GameObject* parent, StartBonusSelectUI* page) {
    engine::Application* app = engine::Application::Current();
    engine::GameObject* object = nullptr;
    if (app != nullptr && app->templates().Contains(kCellTemplate)) {
        object = app->templates().InstantiateData(kCellTemplate, parent,
                                                  [](engine::GameObject* root) { root->AddComponent<InvenItemInfoObj>(); });
    }
    if (object == nullptr) {
        object = engine::GameObject::Create("StartBonusSelectObj", parent);
        object->AddComponent<InvenItemInfoObj>();
    }
    object->transform().SetLocalScale(engine::Vector3::One());
    auto* cell = object->AddComponent<StartBonusSelectObj>();
    cell->startBonusSelectUI = page;
    cell->itemObj = object->GetComponent<InvenItemInfoObj>();
    cell->selectObj = lobbyparts::Child(object, "Select");
    cell->hitObj = lobbyparts::Child(object, "Hit", {50, 50, 0});
    // The collider and the button are reused if the template brought its own, so a cell doesn't
    // end up with two.
    engine::TakeOrAdd<engine::UIBoxCollider>(object)->size = {150, 150, 0};
    engine::TakeOrAdd<engine::UIButton>(object)->onClick.Add(engine::Action::Of(cell, &StartBonusSelectObj::ItemClick));
    return cell;
}

}  // namespace

void StartBonusSelectUI::Awake() {
    engine::GameObject* root = gameObject();
    itemRoot = lobbyparts::Child(root, "ItemRoot", {0, 250, 0});
    selectButton = lobbyparts::Button(root, "SelectButton", this, &StartBonusSelectUI::SelectButtonClick, {0, -380, 0});
    selectButtonSprite = engine::TakeOrAdd<engine::UISprite>(selectButton->gameObject());
}

void StartBonusSelectUI::UIOn() {
    SetRewardList();
    SetSelectButton();
}

void StartBonusSelectUI::SetRewardList() {
    // The cells are built once and kept. If the catalog couldn't be read the list is still empty,
    // so the next call tries again.
    if (!selectObjList.empty()) return;
    selectIndex = -1;
    const DBManager* store = DBManager::s_instance();
    const auto rows = store != nullptr ? store->GetRandomBoxCatalogListData(kCatalog) : nullptr;
    if (rows == nullptr) return;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        StartBonusSelectObj* cell = MakeCell(itemRoot, this);
        const int at = static_cast<int>(i);
        // Four cells to a row, at x -300, -100, 100 and 300. Cell 5 has column 1 and row 1, so it
        // lies at x 200 * 1 - 300 = -100 and y -200.
        cell->transform().SetLocalPosition(
            {kCellStep * static_cast<float>(at % 4) + kFirstCellX, -kCellStep * static_cast<float>(at / 4), 0});
        std::shared_ptr<EquipmentData> equipment;
        if (const auto row = store->GetEquipmentData((*rows)[i]->itemUid)) {
            // A new object is filled from the row, so raising it to HERO doesn't alter the row in
            // the data store.
            equipment = std::make_shared<EquipmentData>();
            equipment->SetData(*row);
            equipment->rarity = ItemData::Rarity::HERO;
            equipment->SetUpgradeRarityByRarity();
            equipment->SetStat();
        }
        // A row without equipment still gets a cell, which keeps the cell's index equal to its
        // place in selectObjList.
        cell->SetData(this, equipment, at);
        selectObjList.push_back(cell);
    }
}

// The old cell is cleared before the new one is marked, so a second tap on the same cell leaves it
// selected. An index outside the list changes nothing.
void StartBonusSelectUI::SelectItem(int index) {
    if (index < 0 || index >= static_cast<int>(selectObjList.size())) return;
    if (selectIndex >= 0 && selectIndex < static_cast<int>(selectObjList.size())) {
        selectObjList[selectIndex]->SetSelected(false);
    }
    selectIndex = index;
    selectObjList[index]->SetSelected(true);
    SetSelectButton();
}

void StartBonusSelectUI::SetSelectButton() {
    const char* sprite = selectIndex == -1 ? "common_box_103" : "common_box_102";
    if (selectButtonSprite != nullptr) selectButtonSprite->SetSpriteName(sprite);
    if (selectButton != nullptr) selectButton->SetNormalSprite(sprite);
}

void StartBonusSelectUI::SelectButtonClick() {
    if (selectIndex == -1) return;
    // The popup is made once and reused. Its action reads selectIndex when pressed, so it confirms
    // the current choice and not the one at creation.
    if (selectPopupObj == nullptr && PopupManager::instance != nullptr) {
        selectPopupObj = PopupManager::instance->CreateNormalPopup(2);
        if (selectPopupObj == nullptr) return;
        selectPopupObj->gameObject()->transform().SetParent(&transform(), false);
        selectPopupObj->gameObject()->transform().SetLocalScale(engine::Vector3::One());
        selectPopupObj->SetTitle(MultiString::Text("word_notice"));
        selectPopupObj->SetBody(MultiString::Text("message_startBonus_selectCheck"));
        selectPopupObj->SetButton1Text(MultiString::Text("word_confirm"));
        selectPopupObj->SetButton2Text(MultiString::Text("word_cancel"));
        selectPopupObj->SetButton1Action([self = engine::Handle<StartBonusSelectUI>(this)] {
            if (StartBonusSelectUI* page = self.Get()) page->SelectItem();
        });
    }
    if (selectPopupObj != nullptr) selectPopupObj->UIOn();
}

// Checks the choice again because the popup's press comes later than the button's. A cell without
// equipment or a missing player ends here with nothing stored.
void StartBonusSelectUI::SelectItem() {
    if (selectIndex < 0 || selectIndex >= static_cast<int>(selectObjList.size())) return;
    const auto& equipment = selectObjList[selectIndex]->equipmentData;
    Player* player = LoginManager::player.get();
    if (equipment == nullptr || player == nullptr) return;
    const std::string uid = equipment->uid;
    // The wait is counted from server time, not the device clock: three days after the
    // confirmation.
    const engine::DateTime end = Player::ServerTime().AddDays(kWaitDays);
    // The entry is set before the save so that the save includes it, and the waiting page gets the
    // same uid and end.
    player->bonusDic.Set("startBonus", StartBonusUI::EntryText("startBonus", uid, end));
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false);
    if (startBonusUI != nullptr) startBonusUI->SetSelectInfo(uid, end);
}

// StartBonusUI::SetInfo resets the index but no cell, so without this the old cell would still
// look selected at the next opening.
void StartBonusSelectUI::Close() {
    if (selectIndex >= 0 && selectIndex < static_cast<int>(selectObjList.size())) {
        selectObjList[selectIndex]->SetSelected(false);
        selectIndex = -1;
    }
}
