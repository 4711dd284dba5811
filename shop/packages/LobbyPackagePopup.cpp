/*
 * Fills and runs the popup that sells one package product. Create builds the parts once and leaves
 * them hidden; Init then copies in a shop row and a package row and lays out one item cell per
 * line, and UIOn shows the result. Cells are pooled: they are made on demand, kept in
 * lobbyPackageProductList and refilled by later Init calls. A tap on a cell goes back to the
 * popup, which shows the item's name in a bubble shared by all cells. The buy button passes the
 * stored shop row to ShopUI, and does nothing until Init has run.
 */
#include "shop/packages/LobbyPackagePopup.h"

#include "client/AtlasManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "equipment/InvenItemInfoObj.h"
#include "lobby/GetItemListObj.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/ShopUI.h"
#include "shop/passes/PassParts.h"

#include <algorithm>

namespace {

using lobbyparts::Child;
using lobbyparts::Widget;

constexpr const char* kCellTemplate = "UI/InvenItemInfoObj";

// Random boxes count along with plain equipment, so a package holding only boxes is also stopped
// by a full equipment inventory.
bool MakesEquipment(const ItemData& row) {
    const auto type = row.GetItemType();
    return type == ItemData::ItemType::EQUIPMENT || type == ItemData::ItemType::RANDOMBOX;
}

}  // namespace

// ---- The item cell ----

void LobbyPackageProduct::Init(const std::string& uid, int rarity, int num) {
    // Runs again each time a pooled cell is reused, so it resets the count, icon, frame and item
    // rather than relying on a fresh cell.
    InvenItemInfoObj* cell = invenItemInfoObj;
    if (cell == nullptr) return;
    cell->Bind();
    if (AtlasManager::instance != nullptr) cell->SetIconSpriteAtlas(AtlasManager::instance->GetIconAtlas());
    engine::Show(cell->partIconObj, false);
    engine::Show(cell->levelLabel != nullptr ? cell->levelLabel->gameObject() : nullptr, false);
    engine::Show(cell->dropNumLabel != nullptr ? cell->dropNumLabel->gameObject() : nullptr, true);
    const Player* player = LoginManager::player.get();
    shownNum = num;
    // For the two patrol items num is a number of hours, not a count: a line of 4 for a player
    // earning 500 gold an hour shows 2000. Without a player the raw num stays.
    if (player != nullptr && uid == "gold_patrol") shownNum = num * player->GetPatrolGoldPerHour();
    // A low hourly rate could round the stones down to nothing, so at least 1 is shown.
    if (player != nullptr && uid == "randomUp_patrol") shownNum = std::max(player->GetPatrolRandomUpStonePerHour(num), 1);
    engine::SetText(cell->dropNumLabel, std::to_string(shownNum));
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
    // An unknown uid clears the icon name, so a reused cell doesn't keep the icon of the item it
    // showed before.
    if (cell->iconSprite != nullptr) cell->iconSprite->SetSpriteName(row != nullptr ? row->iconName : "");
    if (cell->bgSprite != nullptr) cell->bgSprite->SetSpriteName(GetItemListObj::FrameSprite(static_cast<ItemData::Rarity>(rarity)));
    // The cell holds its own copy of the row. A missing row resets it to null, which also makes
    // ClickItem ignore taps on this cell.
    itemData = row != nullptr ? std::make_shared<const InvenItemData>(*row) : nullptr;
}

void LobbyPackageProduct::ClickItem() {
    if (equipment || lobbyPackagePopup == nullptr || itemData == nullptr) return;
    lobbyPackagePopup->ShowNameInfo(MultiString::Text(itemData->name), transform().position());
}

// ---- The popup ----

LobbyPackagePopup* LobbyPackagePopup::Create(engine::GameObject* parent, ShopUI* shop) {
    // The component sits on the root while showing and hiding switch only the "UI" child, so
    // closing the popup never deactivates the object that carries it.
    engine::GameObject* root = Child(parent, "LobbyPackagePopup");
    engine::TakeOrAdd<engine::UIPanel>(root)->SetDepth(passparts::kPopupDepth);
    auto* popup = engine::TakeOrAdd<LobbyPackagePopup>(root);
    popup->shopUI = shop;
    engine::GameObject* ui = popup->ui = Child(root, "UI");
    engine::GameObject* bg = Child(ui, "BG");
    engine::TakeOrAdd<engine::UIBoxCollider>(bg)->size = {1920, 1080, 0};
    popup->titleLabel = Widget<engine::UILabel>(ui, "Title", {0, 250, 0});
    popup->productRoot = Child(ui, "ProductRoot", {0, 40, 0});
    popup->buyButtonObj = passparts::Tappable(ui, "BuyButton", popup, &LobbyPackagePopup::BuyButtonClick, {0, -220, 0});
    popup->priceLabel = Widget<engine::UILabel>(popup->buyButtonObj, "Price");
    passparts::Tappable(ui, "CloseButton", popup, &LobbyPackagePopup::UIOff, {560, 300, 0});
    popup->nameInfoObj = Child(ui, "NameInfo");
    popup->nameInfoSprite = Widget<engine::UISprite>(popup->nameInfoObj, "BG");
    popup->nameInfoLabel = Widget<engine::UILabel>(popup->nameInfoObj, "Label");
    popup->nameInfoObj->SetActive(false);
    ui->SetActive(false);
    return popup;
}

// Makes a cell from the UI template when the application has it, or else from a bare object, so
// the popup also works without templates. Either way the object carries an InvenItemInfoObj before
// the cell looks it up, and the new cell is appended to the pool.
LobbyPackageProduct* LobbyPackagePopup::MakeCell() {
    engine::GameObject* object = nullptr;
    engine::Application* app = engine::Application::Current();
    if (app != nullptr && app->templates().Contains(kCellTemplate)) {
        object = app->templates().InstantiateData(kCellTemplate, productRoot,
                                                  [](engine::GameObject* made) { made->AddComponent<InvenItemInfoObj>(); });
    }
    // Also covers a template that is listed but yields no object.
    if (object == nullptr) {
        object = engine::GameObject::Create("PackageProduct", productRoot);
        object->AddComponent<InvenItemInfoObj>();
    }
    object->transform().SetLocalScale(engine::Vector3::One());
    auto* cell = object->AddComponent<LobbyPackageProduct>();
    cell->invenItemInfoObj = object->GetComponent<InvenItemInfoObj>();
    engine::TakeOrAdd<engine::UIBoxCollider>(object)->size = {160, 160, 0};
    // The click is hooked up here, once per cell, and not in Init: refilling a pooled cell must
    // not add a second handler.
    engine::TakeOrAdd<engine::UIButton>(object)->onClick.Add(engine::Action::Of(cell, &LobbyPackageProduct::ClickItem));
    lobbyPackageProductList.push_back(cell);
    return cell;
}

// Both rows are copied, so the caller's objects need not outlive the call. This doesn't open the
// popup; setting filled is what lets the buy methods act.
void LobbyPackagePopup::Init(const ShopData& shop, const PackageData& package) {
    shopData = shop;
    packageData = package;
    filled = true;
    engine::SetText(titleLabel, MultiString::Text(shopData.name));
    // A package sold for gold or jewels has no store price: its price shows.
    engine::SetText(priceLabel, shopData.payment == ShopData::Payment::CASH ? ShopUI::CashPriceText(shopData)
                                                                            : std::to_string(shopData.GetPrice()));
    // Every pooled cell is hidden first, since the last package may have had more lines: going
    // from 5 lines to 2 leaves three cells hidden.
    for (LobbyPackageProduct* cell : lobbyPackageProductList) cell->gameObject()->SetActive(false);
    const auto& lines = packageData.GetItemUidList();
    const auto k = static_cast<float>(lines.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // MakeCell appends exactly one cell, so when the pool runs short at index n the new cell
        // lands at index n and the list stays in line order.
        LobbyPackageProduct* cell = n < lobbyPackageProductList.size() ? lobbyPackageProductList[n] : MakeCell();
        cell->gameObject()->SetActive(true);
        cell->lobbyPackagePopup = this;
        cell->Init(lines[n].uid, lines[n].rarity, lines[n].num);
        // Centres the row on productRoot with 200 between cells. For 3 lines the first sits at 100
        // - 300 = -200, then 0 and 200; for 2 lines they sit at -100 and 100.
        cell->transform().SetLocalPosition({kCellSpacing / 2 - kCellSpacing / 2 * k + kCellSpacing * static_cast<float>(n), 0, 0});
    }
}

void LobbyPackagePopup::UIOn() {
    engine::Show(ui, true);
    // UIOff removes this entry by building the same object and method pair, so the two calls must
    // keep naming the same method.
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &LobbyPackagePopup::UIOff));
}

void LobbyPackagePopup::UIOff() {
    engine::Show(ui, false);
    // The name bubble is closed too, or it would still be showing the last tapped item when the
    // popup opens again.
    engine::Show(nameInfoObj, false);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &LobbyPackagePopup::UIOff));
}

bool LobbyPackagePopup::IsOpen() const { return ui != nullptr && ui->activeInHierarchy(); }

// Checks for inventory room before buying. The package is looked up afresh by the shop row's
// itemId instead of using packageData, and if the store or the package is missing the check is
// passed over and the purchase goes ahead.
void LobbyPackagePopup::BuyButtonClick() {
    if (shopUI == nullptr || !filled) return;
    const DBManager* store = DBManager::instance;
    const auto package = store != nullptr ? store->GetPackageData(shopData.itemId) : nullptr;
    const bool equipment = package != nullptr && std::any_of(package->GetItemUidList().begin(), package->GetItemUidList().end(),
                                                             [store](const ConfirmPurchaseData& line) {
                                                                 // A line whose item row is missing counts as not
                                                                 // making equipment.
                                                                 const auto row = store->GetInvenItemData(line.uid);
                                                                 return row != nullptr && MakesEquipment(*row);
                                                             });
    if (equipment && LobbyUI::EquipmentFull()) return shopUI->ShowTextPopup("message_equipment_full");
    Buy();
}

void LobbyPackagePopup::ForcedBuy() {
    if (shopUI != nullptr && filled) Buy();
}

// Uses shopUI unchecked: both callers test shopUI and filled first, and a new caller must do the
// same.
void LobbyPackagePopup::Buy() { shopUI->BuyItem(shopData, nullptr, 0, 1, -1, ShopData::Payment::NONE); }

void LobbyPackagePopup::ShowNameInfo(const std::string& name, engine::Vector3 targetPosition) {
    passparts::ShowBubble(nameInfoObj, nameInfoLabel, nameInfoSprite, name, targetPosition);
}
