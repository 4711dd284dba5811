// The shop's tabs: the switches, the cells made on a tab's first showing, the grids that follow
// the panels' widths, and the refreshes.
#include "shop/ShopUI.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "engine/Log.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "equipment/SkillItemData.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/ShopProductObj.h"
#include "shop/ShopRandomBoxProductObj.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// WidthGridPlace steps by these two sizes, and the width is also the least panel width that Width
// reports.
constexpr float kCellWidth = 530;
constexpr float kCellHeight = 460;
constexpr float kFixedCell = 360;
// Taken by cell position in RefreshRandomBoxTabData, so the first random box cell shows 103 and
// the third 101. The bound of 3 in that loop has to match the length of this array.
constexpr int kBoxShopUids[] = {103, 102, 101};

// Never less than one cell: a missing panel or one narrower than 530 counts as 530, which still
// gives one column.
float Width(const engine::UIPanel* panel) {
    return std::max(kCellWidth, panel != nullptr ? panel->baseClipSize().x : kCellWidth);
}

// Places count from 1 in list order, so the order in which cells were added is the order on
// screen. The scale is set back to one each time as well.
void PlaceAll(const std::vector<ShopProductObj*>& cells, const engine::UIPanel* panel) {
    int i = 0;
    for (ShopProductObj* cell : cells) {
        cell->transform().SetLocalPosition(ShopUI::WidthGridPlace(++i, Width(panel)));
        cell->transform().SetLocalScale(engine::Vector3::One());
    }
}

// Null when the database is not up. The create methods hand that null on to the cell's Init
// instead of skipping the product.
std::shared_ptr<const ItemData> ItemRow(const std::string& uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
}

}  // namespace

// Counts i from 1. A width of 1600 gives 1600 / 530 = 3 columns, so i = 5 falls in column 1, row
// 1, at x = 530 - 530 = 0 and y = -460. The first column stays at x = -530 whatever the width, and
// a wider panel adds columns to the right.
engine::Vector3 ShopUI::WidthGridPlace(int i, float panelWidth) {
    const int columns = std::max(1, static_cast<int>(panelWidth / kCellWidth));
    const int column = (i - 1) % columns;
    const int row = (i - 1) / columns;
    return {static_cast<float>(column) * kCellWidth - kCellWidth, static_cast<float>(row) * -kCellHeight, 0};
}

// Also counts from 1, but with three columns at any panel width: i = 4 starts the second row at x
// = -360, y = -360. Tabs laid out this way need no placing again when the panel changes.
engine::Vector3 ShopUI::FixedGridPlace(int i) {
    return {static_cast<float>((i - 1) % 3) * kFixedCell - kFixedCell, static_cast<float>((i - 1) / 3) * -kFixedCell, 0};
}

// ---- Switches ----

namespace {

void ShowOnly(ShopUI& shop, engine::GameObject* shown) {
    for (engine::GameObject* root : {shop.goldListRoot, shop.randomBoxListRoot, shop.equipmentListRoot, shop.packageListRoot,
                                     shop.skillBookListRoot, shop.dailyListRoot, shop.jewelListRoot}) {
        engine::Show(root, root == shown);
    }
}

// A tab's list shows from its top, at rest inside its content, and a drag that starts on any of its
// cells' buttons scrolls it.
void AtTop(engine::GameObject* list) {
    // Done on each showing and after the tab's cells are made, so cells added since the last
    // showing get their drag part too.
    for (engine::UIBoxCollider* target : list->GetComponentsInChildren<engine::UIBoxCollider>(true)) {
        engine::TakeOrAdd<engine::UIDragScrollView>(target->gameObject());
    }
    auto* view = list->GetComponent<engine::UIScrollView>();
    // A list without a scroll view, or one whose content has no height yet, is left where it
    // stands.
    if (view == nullptr || view->bounds().height <= 0) return;
    view->ResetPosition();
}

// The indices passed in are 0 random box, 1 daily, 2 package, 3 jewel and 4 gold. The equipment
// and skill book tabs do not call this, so shownTab and the button sprites stay as they were when
// one of those opens.
void MarkTab(ShopUI& shop, int index) {
    shop.shownTab = index;
    for (int i = 0; i < static_cast<int>(shop.tabButtons.size()); ++i) {
        if (shop.tabButtons[i] != nullptr) shop.tabButtons[i]->SetNormalSprite(i == index ? "common_box_105" : "common_box_106");
    }
}

// A tab other than gold is built only once the rows are in.
bool Ready(ShopUI& shop, const char* name) {
    // On false the caller builds nothing and the tab's set flag stays false, so the next click on
    // the tab asks again.
    if (shop.productReady) return true;
    engine::Log::Info("{} ready false", name);
    shop.BlockOn();
    return false;
}

}  // namespace

void ShopUI::GoldTabButtonClick() {
    ShowOnly(*this, goldListRoot);
    MarkTab(*this, 4);
    // Gold does not wait for productReady; its cells are made on the first click whatever that
    // flag says.
    setGoldTab ? RepositionGoldTab() : CreateGoldTab();
    AtTop(goldListRoot);
}

void ShopUI::DailyTabButtonClick() {
    // The list and the tab mark change before the readiness test, so the tab is switched to even
    // when its cells cannot be made yet.
    ShowOnly(*this, dailyListRoot);
    MarkTab(*this, 1);
    if (setDailyTab) RepositionDailyTab();
    else if (Ready(*this, "DailyTabButtonClick")) CreateDailyTab();
    AtTop(dailyListRoot);
}

void ShopUI::JewelTabButtonClick() {
    ShowOnly(*this, jewelListRoot);
    MarkTab(*this, 3);
    // CreateJewelTab can return without setting the flag, in which case the next click comes
    // through the creation branch again.
    if (setJewelTab) RepositionJewelTab();
    else if (Ready(*this, "JewelTabButtonClick")) CreateJewelTab();
    AtTop(jewelListRoot);
}

void ShopUI::PackageTabButtonClick() {
    ShowOnly(*this, packageListRoot);
    MarkTab(*this, 2);
    if (setPackageTab) {
        // Runs on each later showing because purchases may have sold packages out since; it hides
        // those and closes the gaps.
        RefreshPackageTab();
        CheckStagePackage();
    } else if (Ready(*this, "PackageTabButtonClick")) {
        CreatePackageTab();
    }
    AtTop(packageListRoot);
}

void ShopUI::EquipmentTabButtonClick() {
    ShowOnly(*this, equipmentListRoot);
    // The cells keep their places from creation, since the fixed grid does not depend on the
    // panel's width. There is no reposition branch for that reason.
    if (!setEquipmentTab && Ready(*this, "EquipmentTabButtonClick")) CreateEquipmentTab();
    AtTop(equipmentListRoot);
}

void ShopUI::SkillBookTabButtonClick() {
    ShowOnly(*this, skillBookListRoot);
    if (!setSkillBookTab && Ready(*this, "SkillBookTabButtonClick")) CreateSkillBookTab();
    AtTop(skillBookListRoot);
}

void ShopUI::RandomBoxTabButtonClick() {
    ShowOnly(*this, randomBoxListRoot);
    MarkTab(*this, 0);
    if (setRandomBoxTab) {
        // On a repeat showing only the keys and places are brought up to date; the rows were given
        // to the cells when the tab was first created.
        for (ShopRandomBoxProductObj* cell : randomboxProductObjs) cell->SetKey();
        RepositionRandomBoxTab();
    } else if (productReady) {
        CreateRandomBoxTab();
    } else {
        BlockOn();
    }
    AtTop(randomBoxListRoot);
}

// ---- Creation ----

void ShopUI::CreateGoldTab() {
    goldProductObjList.clear();
    for (const ShopData& row : shopGoldItemData) {
        ShopProductObj* cell = ShopProductObj::Create(goldListGrid, fmt::format("Product_{}", row.uid));
        cell->shopUI = this;
        cell->Init(row, ItemRow(row.itemId), row.GetPrice());
        goldProductObjList.push_back(cell);
    }
    PlaceAll(goldProductObjList, goldListPanel);
    // Set last: RepositionGoldTab does nothing until this is true, and later clicks then place the
    // cells again instead of making a second set.
    setGoldTab = true;
}

void ShopUI::CreateJewelTab() {
    const auto first = DBManager::instance != nullptr ? DBManager::instance->GetShopData(21) : nullptr;
    // Row 21 decides for the whole tab. While it is missing or its cash price text is "-", no cell
    // is made and setJewelTab stays false, so a later click tries again.
    if (first == nullptr || CashPriceText(*first) == "-") return;
    jewelProductObjList.clear();
    for (const ShopData& row : shopJewelItemData) {
        ShopProductObj* cell = ShopProductObj::Create(jewelListGrid, fmt::format("Product_{}", row.uid));
        cell->shopUI = this;
        cell->Init(row, ItemRow(row.itemId), row.GetPrice());
        jewelProductObjList.push_back(cell);
    }
    PlaceAll(jewelProductObjList, jewelListPanel);
    setJewelTab = true;
}

// Reads one slot of the player's daily offers, a text of pieces joined by '_': kind, item uid,
// rarity, number, discount. With r as the rarity, "EQUIPMENT_12_r_2_30" gives equipment 12, num 2
// and discount 30. No player, a slot out of range or fewer than five pieces gives the default
// offer.
ShopUI::DailyOffer ShopUI::DailyOfferOf(int slot) {
    DailyOffer offer;
    const Player* player = LoginManager::player.get();
    if (player == nullptr || slot < 0 || slot >= static_cast<int>(player->shopDailyItem.size())) return offer;
    std::vector<std::string> parts;
    std::string_view text = player->shopDailyItem[static_cast<std::size_t>(slot)];
    for (std::size_t at = 0;;) {
        // Two separators in a row give an empty piece, and the last piece runs to the end of the
        // text. No piece may hold '_' itself, or the ones after it shift; pieces past the fifth
        // are ignored.
        const std::size_t next = text.find('_', at);
        parts.emplace_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) break;
        at = next + 1;
    }
    if (parts.size() < 5 || DBManager::instance == nullptr) return offer;
    if (parts[0] == "EQUIPMENT") {
        offer.item = DBManager::instance->GetEquipmentData(parts[1]);
    } else {
        offer.item = DBManager::instance->GetInvenItemData(parts[1]);
    }
    offer.rarity = static_cast<int>(EnumOrFirst<ItemData::Rarity>(parts[2]));
    // Text that does not start with a number, or one too large for int, counts as 0 instead of
    // throwing out of the tab's creation.
    auto number = [](const std::string& piece) {
        try {
            return std::stoi(piece);
        } catch (const std::exception&) {
            return 0;
        }
    };
    offer.num = number(parts[3]);
    offer.discount = number(parts[4]);
    // The bought list may be shorter than the offer list; a slot past its end keeps the default.
    if (slot < static_cast<int>(player->shopDailyBuyItem.size())) offer.bought = player->shopDailyBuyItem[static_cast<std::size_t>(slot)];
    return offer;
}

void ShopUI::CreateDailyTab() {
    dailyProductObjList.clear();
    for (const ShopData& row : shopDailyItemData) {
        ShopProductObj* cell = ShopProductObj::Create(dailyListGrid, fmt::format("Product_{}", row.uid));
        cell->shopUI = this;
        int slot = -1;
        try {
            // A daily row's itemId is a slot number in the player's offers, not an item uid. If it
            // cannot be read, slot stays -1, DailyOfferOf returns the default offer, and the cell
            // is still made.
            slot = std::stoi(row.itemId);
        } catch (const std::exception&) {
            engine::Log::Error("daily row {} names no slot", row.uid);
        }
        const DailyOffer offer = DailyOfferOf(slot);
        cell->InitDaily(row, offer.item, offer.rarity, offer.num, offer.discount, offer.bought);
        dailyProductObjList.push_back(cell);
    }
    PlaceAll(dailyProductObjList, dailyListPanel);
    setDailyTab = true;
}

void ShopUI::CreatePackageTab() {
    const auto first = DBManager::instance != nullptr ? DBManager::instance->GetShopData(2001) : nullptr;
    // The same gate as on the jewel tab, here on row 2001: without a price text nothing is built
    // and the flag stays false.
    if (first == nullptr || CashPriceText(*first) == "-") return;
    packageProductObjDic.clear();
    int i = 0;
    for (const ShopData& row : shopPackageItemData) {
        ShopProductObj* cell = ShopProductObj::Create(normalPackageRoot, fmt::format("Product_{}", row.uid));
        cell->Init(row, row.GetPrice());
        cell->shopUI = this;
        packageProductObjDic.emplace_back(row.uid, cell);
        // A first placing that counts every package; the refresh below then moves cells up into
        // the places of those sold out.
        cell->transform().SetLocalPosition(WidthGridPlace(++i, Width(packageListPanel)));
    }
    // Called directly because RepositionPackageTab does nothing while setPackageTab is still
    // false.
    RefreshPackageTab();
    CheckStagePackage();
    setPackageTab = true;
}

namespace {

// Expects items to be filled by FillItems beforehand; a product whose item is not in the map gets
// a null item.
void CreateFixedTab(ShopUI& shop, const std::vector<ShopData>& rows,
                    const std::map<std::string, std::shared_ptr<const ItemData>>& items, engine::GameObject* grid) {
    int i = 0;
    for (const ShopData& row : rows) {
        ShopProductObj* cell = ShopProductObj::Create(grid, fmt::format("Product_{}", row.uid));
        const auto found = items.find(row.itemId);
        cell->Init(row, found != items.end() ? found->second : nullptr, row.GetPrice());
        cell->shopUI = &shop;
        cell->transform().SetLocalPosition(ShopUI::FixedGridPlace(++i));
    }
}

// The item rows the equipment and skill-book products name.
void FillItems(const std::vector<ShopData>& rows, std::map<std::string, std::shared_ptr<const ItemData>>& items, bool equipment) {
    if (DBManager::instance == nullptr) return;
    for (const ShopData& row : rows) {
        std::shared_ptr<const ItemData> item;
        if (equipment) {
            item = DBManager::instance->GetEquipmentData(row.itemId);
        } else {
            item = DBManager::instance->GetSkillItemData(row.itemId);
        }
        // Items not found are left out of the map, and two products naming the same item share the
        // first entry.
        if (item != nullptr) items.emplace(row.itemId, item);
    }
}

}  // namespace

void ShopUI::CreateEquipmentTab() {
    // Has to come before CreateFixedTab, which looks the items up in this map.
    FillItems(shopEquipmentItemData, shopEquipmentData, true);
    CreateFixedTab(*this, shopEquipmentItemData, shopEquipmentData, equipmentListGrid);
    setEquipmentTab = true;
}

void ShopUI::CreateSkillBookTab() {
    FillItems(shopSkillBookItemData, shopSkillBookData, false);
    CreateFixedTab(*this, shopSkillBookItemData, shopSkillBookData, skillBookListGrid);
    setSkillBookTab = true;
}

void ShopUI::CreateRandomBoxTab() {
    // No cells are made here: those already in randomboxProductObjs are placed and then given
    // their rows. Unlike the other Reposition methods this one checks no flag, so it works before
    // setRandomBoxTab is true.
    RepositionRandomBoxTab();
    RefreshRandomBoxTabData();
    setRandomBoxTab = true;
}

// ---- Placing again ----

void ShopUI::RepositionGoldTab() {
    if (setGoldTab) PlaceAll(goldProductObjList, goldListPanel);
}

void ShopUI::RepositionDailyTab() {
    if (setDailyTab) PlaceAll(dailyProductObjList, dailyListPanel);
}

void ShopUI::RepositionJewelTab() {
    if (setJewelTab) PlaceAll(jewelProductObjList, jewelListPanel);
}

void ShopUI::RepositionPackageTab() {
    // Goes through the full refresh because a package's place depends on how many before it are
    // still on sale.
    if (setPackageTab) RefreshPackageTab();
}

void ShopUI::RepositionRandomBoxTab() {
    // Not held to at least 1: a missing panel or one narrower than 800 gives 0, and the cells then
    // run in a single row to the right. At 1700 there are 2 columns, so i = 3 lands at x = 800 -
    // 400 = 400, y = -450.
    const int columns = static_cast<int>((randomBoxListPanel != nullptr ? randomBoxListPanel->baseClipSize().x : 0) / 800);
    for (int i = 0; i < static_cast<int>(randomboxProductObjs.size()); ++i) {
        const engine::Vector3 at = columns > 0 ? engine::Vector3{800.0f * static_cast<float>(i % columns) - 400,
                                                                 -450.0f * static_cast<float>(i / columns), 0}
                                               : engine::Vector3{800.0f * static_cast<float>(i) - 400, 0, 0};
        randomboxProductObjs[i]->transform().SetLocalPosition(at);
        randomboxProductObjs[i]->transform().SetLocalScale(engine::Vector3::One());
    }
}

void ShopUI::RepositionAll() {
    // Tabs not built yet skip themselves by their flags. Equipment and skill book are absent
    // because their grid is fixed.
    RepositionDailyTab();
    RepositionGoldTab();
    RepositionJewelTab();
    RepositionPackageTab();
    RepositionRandomBoxTab();
}

// Hides packages bought up to their quantity and packs the rest together. With three columns and
// the second package sold out, the third takes place 1 at x = 530 - 530 = 0.
void ShopUI::RefreshPackageTab() {
    const Player* player = LoginManager::player.get();
    const float width = Width(packageListPanel);
    const int columns = std::max(1, static_cast<int>(width / kCellWidth));
    int i = 0;
    for (auto& [uid, cell] : packageProductObjDic) {
        // A cell hidden earlier takes no place and is not checked again, so this method does not
        // bring it back.
        if (!cell->gameObject()->activeSelf()) continue;
        // Purchases are keyed by the uid as text. No player or no entry counts as 0 bought, and a
        // quantity of 0 is sold out at once.
        const int* count = player != nullptr ? player->shopPackageBuyDic.Find(std::to_string(uid)) : nullptr;
        const int bought = count != nullptr ? *count : 0;
        cell->SetSoldOut(bought >= cell->shopData.GetQuantity());
        if (bought < cell->shopData.GetQuantity()) {
            cell->SetPackageNameLabel();
            cell->transform().SetLocalPosition({static_cast<float>(i % columns) * kCellWidth - kCellWidth,
                                                -static_cast<float>(i / columns) * kCellHeight, 0});
            // Counts from 0, unlike WidthGridPlace, and moves on only for packages still on sale.
            ++i;
        } else {
            cell->gameObject()->SetActive(false);
        }
    }
    RefreshPackageTabData();
}

// ---- Refreshes ----

void ShopUI::RefreshGoldTabData() {
    for (ShopProductObj* cell : goldProductObjList) cell->RefreshData();
}

void ShopUI::RefreshDailyTabData() {
    for (ShopProductObj* cell : dailyProductObjList) cell->RefreshInfo();
}

void ShopUI::RefreshJewelTabData() {
    for (ShopProductObj* cell : jewelProductObjList) cell->RefreshData();
}

void ShopUI::RefreshPackageTabData() {
    for (auto& [uid, cell] : packageProductObjDic) cell->RefreshPackageData();
}

void ShopUI::RefreshRandomBoxTabData() {
    // Stops at the shorter of the cells and the three uids. A cell whose row is not found keeps
    // what it showed before.
    for (std::size_t i = 0; i < randomboxProductObjs.size() && i < 3; ++i) {
        const auto row = DBManager::instance != nullptr ? DBManager::instance->GetShopData(kBoxShopUids[i]) : nullptr;
        if (row != nullptr) randomboxProductObjs[i]->Init(*row);
    }
}

// Needs no flags: the lists of tabs not yet created hold no cells, so their loops do nothing.
void ShopUI::RefreshAllTabData() {
    RefreshRandomBoxTabData();
    RefreshDailyTabData();
    RefreshPackageTabData();
    RefreshGoldTabData();
    RefreshJewelTabData();
}

void ShopUI::RefreshJewelBonus() {
    for (ShopProductObj* cell : jewelProductObjList) cell->SetBonus();
}
