/*
 * Fills the materials tab from the player's held items and shows an item's name in a bubble when
 * its cell is clicked. Fill rebuilds the grid from scratch on each call, so counts change on
 * screen only after another fill. The grid makes its cell views through MakeCell, and each record
 * carries a pointer back to this tab for the click.
 */
#include "equipment/InvenItemUI.h"

#include "client/PressCloseObj.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/InventoryUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

namespace {

constexpr const char* kCellTemplate = "UI/InvenItemObj";

engine::GameObject* MakeCell(engine::GameObject* parent) {
    engine::Application* app = engine::Application::Current();
    if (app == nullptr || !app->templates().Contains(kCellTemplate)) return nullptr;
    // The info widget is added first because InvenItemObj looks it up on the same object.
    return app->templates().InstantiateData(kCellTemplate, parent, [](engine::GameObject* root) {
        root->AddComponent<InvenItemInfoObj>();
        root->AddComponent<InvenItemObj>();
    });
}

}  // namespace

void InvenItemUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    itemListReuseScrollView = engine::FindChildComponent<engine::UIScrollView>(root, "List");
    if ((itemListReuseGrid = engine::FindChildComponent<engine::UIReuseGrid>(root, "List/Grid")) != nullptr) {
        itemListReuseGrid->cellFactory = MakeCell;
    }
    invenInfoObj = engine::FindChild(root, "InfoBubble");
    // The closer is added only once, even if the template already carries one.
    if (invenInfoObj != nullptr && invenInfoObj->GetComponent<PressCloseObj>() == nullptr) invenInfoObj->AddComponent<PressCloseObj>();
    invenInfoBgSprite = engine::FindChildComponent<engine::UISprite>(invenInfoObj, "BG");
    invenInfoLabel = engine::FindChildComponent<engine::UILabel>(invenInfoObj, "Label");
}

void InvenItemUI::UIOn() {
    // Shown first: a tab made hidden takes its parts when it first wakes.
    LobbyPanel::UIOn();
    InitList();
}

void InvenItemUI::Init() {
    init = true;
    InitList();
}

void InvenItemUI::InitList() { Fill(true); }

void InvenItemUI::RefreshItem() { Fill(false); }

void InvenItemUI::Fill(bool materialsOnly) {
    const Player* player = LoginManager::player.get();
    if (player == nullptr || itemListReuseGrid == nullptr) return;
    // Emptied only after the player and grid checks, so a call without a player leaves the old
    // cells in place.
    itemListReuseGrid->ClearItem();
    const DBManager* store = DBManager::instance;
    for (const auto& [uid, count] : player->itemDic) {
        const auto row = store != nullptr ? store->GetInvenItemData(uid) : nullptr;
        // A held uid without a database row has no name, icon or type to draw, so it gets no cell.
        if (row == nullptr) continue;
        if (materialsOnly && row->itemType != ItemData::ItemType::MATERIAL && row->itemType != ItemData::ItemType::CONSUMABLE) continue;
        auto cell = std::make_shared<InvenItemCell>();
        cell->invenItemUI = this;
        cell->item = row;
        cell->num = count;
        itemListReuseGrid->AddItem(cell);
    }
    itemListReuseGrid->UpdateAllCellData();
    itemListReuseGrid->ResetPosition();
}

void InvenItemUI::ShowName(const InvenItemObj& cell) {
    if (invenInfoObj == nullptr || cell.itemData == nullptr) return;
    if (invenInfoLabel != nullptr) {
        invenInfoLabel->SetText(MultiString::Text(cell.itemData->name));
        // The text has to be set before the width is read: a label 120 wide then gets a background
        // of 170.
        if (invenInfoBgSprite != nullptr) invenInfoBgSprite->SetWidth(invenInfoLabel->width() + 50);
    }
    // The cell and the bubble have different parents, so their local positions do not compare. The
    // world position is copied first, and the offset is then added in the bubble's own local
    // units.
    invenInfoObj->transform().SetPosition(cell.transform().position());
    invenInfoObj->transform().SetLocalPosition(invenInfoObj->transform().localPosition() + engine::Vector3{62, 4, 0});
    invenInfoObj->SetActive(true);
}
