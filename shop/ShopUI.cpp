/*
 * Builds the shop screen, sorts the shop table into category lists, opens and closes the panel and
 * leads the ads' answers to the matching purchases. Awake makes the lists first, then the tabs,
 * box cells and popups that hang on them, and finally reads the table and wires the ads. UIOn
 * starts each visit on the box tab with buyEquipment cleared, and UIOff uses that flag to decide
 * whether the inventory needs refreshing. CheckRedDot derives the tab dots from the player's
 * profile.
 */
#include "shop/ShopUI.h"

#include "client/MultiStringLabel.h"
#include "data/DBManager.h"
#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/InventoryUI.h"
#include "equipment/ReforgePopup.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/AdsManager.h"
#include "online/LoginManager.h"
#include "online/StartScreenParts.h"
#include "profile/Player.h"
#include "shop/RandomBoxAnimation.h"
#include "shop/RandomBoxData.h"
#include "shop/ShopBuyCheckPopup.h"
#include "shop/ShopData.h"
#include "shop/ShopRandomBoxDropPopup.h"
#include "shop/ShopRandomBoxItemListPopup.h"
#include "shop/ShopRandomBoxProductObj.h"
#include "shop/ShopResultPopup.h"
#include "shop/StagePackageProduct.h"
#include "shop/packages/AccruePackageUI.h"
#include "shop/packages/LobbyPackagePopup.h"

#include <fmt/format.h>

#include <string>

namespace {

// The box cells in order: the paid box, then the two boxes an ad opens now and then.
constexpr int kBoxShopUids[] = {103, 102, 101};

// A list root: a clipping panel that scrolls up and down, as wide as three cells of the width grid
// and two of the box tab, so that every cell is on screen or a drag away. The panel draws and takes
// taps over the screen's own, whose background would otherwise cover every cell.
engine::GameObject* ListRoot(engine::GameObject* root, const char* name, int depth, engine::UIPanel** panel) {
    engine::GameObject* list = lobbyparts::Child(root, name, {0, -60, 0});
    auto* clip = engine::TakeOrAdd<engine::UIPanel>(list);
    // Only ever raises the depth, so a list that already has a higher one keeps it.
    if (clip->depth() < depth) clip->SetDepth(depth);
    // The region is set only on a panel that does not clip yet; one that already clips keeps its
    // own size.
    if (clip->clipping() == engine::UIPanel::Clipping::None) {
        clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
        clip->SetBaseClipRegion({0, 0}, {1600, 760});
    }
    engine::TakeOrAdd<engine::UIScrollView>(list)->movement = engine::UIScrollView::Movement::Vertical;
    if (panel != nullptr) *panel = clip;
    return list;
}

}  // namespace

void ShopUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    // When the screen object is created: the lists, empty tabs, the strip's offers.
    productReady = true;
    const engine::UIPanel* screen = gameObject()->GetComponentInParent<engine::UIPanel>();
    // One above the panel the screen belongs to: a screen at depth 10 puts its lists at 11, and
    // with no panel above they get 1.
    const int lists = (screen != nullptr ? screen->depth() : 0) + 1;
    randomBoxListRoot = ListRoot(root, "RandomBoxList", lists, &randomBoxListPanel);
    dailyListRoot = ListRoot(root, "DailyList", lists, &dailyListPanel);
    packageListRoot = ListRoot(root, "PackageList", lists, &packageListPanel);
    jewelListRoot = ListRoot(root, "JewelList", lists, &jewelListPanel);
    goldListRoot = ListRoot(root, "GoldList", lists, &goldListPanel);
    equipmentListRoot = ListRoot(root, "EquipmentList", lists, nullptr);
    skillBookListRoot = ListRoot(root, "SkillBookList", lists, nullptr);
    goldListGrid = lobbyparts::Child(goldListRoot, "Grid", {0, 200, 0});
    dailyListGrid = lobbyparts::Child(dailyListRoot, "Grid", {0, 200, 0});
    jewelListGrid = lobbyparts::Child(jewelListRoot, "Grid", {0, 200, 0});
    equipmentListGrid = lobbyparts::Child(equipmentListRoot, "Grid", {0, 200, 0});
    skillBookListGrid = lobbyparts::Child(skillBookListRoot, "Grid", {0, 200, 0});
    normalPackageRoot = lobbyparts::Child(packageListRoot, "NormalPackage");
    engine::GameObject* tabs = lobbyparts::Child(root, "Tabs", {-760, 0, 0});
    // The order is the tab index used throughout the shop: 0 box, 1 daily, 2 package, 3 jewel, 4
    // gold. Moving an entry also moves the red dots below, which pick their buttons by number.
    void (ShopUI::*const switches[])() = {&ShopUI::RandomBoxTabButtonClick, &ShopUI::DailyTabButtonClick,
                                          &ShopUI::PackageTabButtonClick, &ShopUI::JewelTabButtonClick,
                                          &ShopUI::GoldTabButtonClick};
    tabButtons.clear();
    for (int i = 0; i < 5; ++i) {
        // Buttons stand 150 apart from the top: index 0 at 300, index 2 at 0, index 4 at -300. The
        // two extra buttons at -415 and -500 continue below them.
        engine::UIButton* tab = lobbyparts::Button(tabs, fmt::format("TabButton{}", i), this, switches[i],
                                                   {0, 300.0f - 150.0f * static_cast<float>(i), 0});
        tabButtons.push_back(tab);
    }
    // The equipment and skill-book lists have buttons of their own, outside the tab row's marks.
    lobbyparts::Button(tabs, "EquipmentTabButton", this, &ShopUI::EquipmentTabButtonClick, {0, -415, 0});
    lobbyparts::Button(tabs, "SkillBookTabButton", this, &ShopUI::SkillBookTabButtonClick, {0, -500, 0});
    // The screen's other labels are its own to write; the tab captions are texts of the table.
    MultiStringLabel::AddToAllLabels(tabs);
    // Relies on the loop above having filled tabButtons; 0, 1 and 4 are the box, daily and gold
    // tabs.
    boxButtonRedDot = lobbyparts::Child(tabButtons[0]->gameObject(), "RedDot", {60, 40, 0});
    dailyButtonRedDot = lobbyparts::Child(tabButtons[1]->gameObject(), "RedDot", {60, 40, 0});
    goldButtonRedDot = lobbyparts::Child(tabButtons[4]->gameObject(), "RedDot", {60, 40, 0});

    randomboxProductObjs = gameObject()->GetComponentsInChildren<ShopRandomBoxProductObj>(true);
    // Cells are made only when none exist, so a screen that brings even one gets no others added.
    if (randomboxProductObjs.empty()) {
        for (int shopUid : kBoxShopUids) {
            randomboxProductObjs.push_back(ShopRandomBoxProductObj::Create(randomBoxListRoot, this, shopUid));
        }
    }
    // Cells found in the screen have not been through Create with this shop, so the link is set
    // here for both kinds.
    for (ShopRandomBoxProductObj* cell : randomboxProductObjs) cell->shopUI = this;
    buyCheckPopup = ShopBuyCheckPopup::Create(root, this);
    // The popup's callback holds a handle instead of the bare pointer and does nothing when the
    // shop is gone.
    buyCheckPopup->SetButton1Action([self = engine::Handle<ShopUI>(this)] {
        if (ShopUI* shop = self.Get()) shop->DailyBuyButtonClick();
    });
    // Beside the screen's root rather than in it: a discount step bought in the lobby shows its
    // result there, with the shop closed.
    shopResultPopup = ShopResultPopup::Create(gameObject());
    lobbyPackagePopup = LobbyPackagePopup::Create(root, this);
    shopRandomBoxDropPopup1 = ShopRandomBoxDropPopup::Create(root);
    shopRandomBoxItemListPopup = ShopRandomBoxItemListPopup::Create(root, this);
    // The template's information form of the equipment popup: it has no action buttons.
    engine::GameObject* info = engine::FindChild(root, "EquipmentPopup");
    if (info == nullptr) info = engine::GameObject::Create("EquipmentPopup", root, false);
    equipmentPopup = engine::TakeOrAdd<EquipmentPopup>(info);
    stagePackageRoot = lobbyparts::Child(packageListRoot, "StagePackage", {0, 0, 0});
    stagePackageProduct = StagePackageProduct::Create(stagePackageRoot, this);
    // Leftovers of an earlier draw or package must not appear in the next result, so the collected
    // items and the draw state start empty.
    packageGetItemDic.clear();
    randomboxGetItemList.clear();
    randomBoxEffectOn = false;
    randomBoxItemNum = randomBoxOpenCount = 0;
    CheckStagePackage();
    ProductInit();
    WireAds();
}

// Assigning the callbacks replaces those set before, so the shop wired last gets the answers.
// Without an AdsManager nothing is wired, and this has to be called again once there is one.
void ShopUI::WireAds() {
    AdsManager* ads = AdsManager::instance;
    if (ads == nullptr) return;
    const engine::Handle<ShopUI> self(this);
    ads->onReward = [self](AdsManager::AdsReward reward, int value) {
        ShopUI* shop = self.Get();
        // An ad can answer after the shop was destroyed; the handle then gives null and the answer
        // is dropped.
        if (shop == nullptr) return;
        switch (reward) {
            case AdsManager::AdsReward::GOLD: return shop->BuyGoldAdsSuccess();
            case AdsManager::AdsReward::JEWEL: return shop->BuyJewelAdsSuccess();
            // What value means depends on the reward: here it is the box's uid, for PACKAGE the
            // shop uid of the row to look up, and gold and jewels ignore it.
            case AdsManager::AdsReward::RANDOMBOX: return shop->BuyBoxAdsSuccess(value);
            case AdsManager::AdsReward::PACKAGE: {
                // The accrued screen's rewarded-ad packages.
                AccruePackageUI* accrued = shop->lobbyUI != nullptr ? shop->lobbyUI->accruePackageUI : nullptr;
                const auto row = DBManager::instance != nullptr ? DBManager::instance->GetShopData(value) : nullptr;
                // Both the accrued screen and the table row are needed; when either is missing, no
                // purchase is ended.
                if (accrued != nullptr && row != nullptr) accrued->BuyPackageEnd(*row);
                return;
            }
            default: return;
        }
    };
    ads->onShopAdsFail = [self] {
        if (ShopUI* shop = self.Get()) shop->ShopAdsFail();
    };
    // Does the same as a failed ad, so both ways out end in ShopAdsFail.
    ads->onShopHideBlock = [self] {
        if (ShopUI* shop = self.Get()) shop->ShopAdsFail();
    };
}

void ShopUI::ProductInit() {
    for (auto* list : {&shopGoldItemData, &shopRandomBoxItemData, &shopEquipmentItemData, &shopPackageItemData,
                       &shopSkillBookItemData, &shopDailyItemData, &shopJewelItemData}) {
        // Emptied first, so that a second call does not list the products twice. This also happens
        // when the table is not there, which leaves all seven lists empty.
        list->clear();
    }
    if (DBManager::instance == nullptr || DBManager::instance->shopDic == nullptr) return;
    // Rows are copied into the lists, so a cell's ShopData does not depend on the table row
    // staying in place.
    for (const auto& [uid, row] : *DBManager::instance->shopDic) {
        switch (row->category) {
            case ShopData::Category::GOLD: shopGoldItemData.push_back(*row); break;
            case ShopData::Category::RANDOMBOX: shopRandomBoxItemData.push_back(*row); break;
            case ShopData::Category::EQUIPMENT: shopEquipmentItemData.push_back(*row); break;
            case ShopData::Category::PACKAGE:
                // A negative price keeps a package out of the list; a price of 0 is still listed.
                if (row->GetPrice() >= 0) shopPackageItemData.push_back(*row);
                break;
            case ShopData::Category::SKILLBOOK: shopSkillBookItemData.push_back(*row); break;
            case ShopData::Category::DAILY: shopDailyItemData.push_back(*row); break;
            case ShopData::Category::JEWEL: shopJewelItemData.push_back(*row); break;
            default: break;
        }
    }
}

void ShopUI::UIOn() {
    Root()->SetActive(true);
    // Cleared at each opening, so that UIOff refreshes the inventory only for equipment got during
    // this visit.
    buyEquipment = false;
    RandomBoxTabButtonClick();
    if (lobbyUI != nullptr) lobbyUI->AddEscActionList(engine::Action::Of(this, &ShopUI::UIOff));
}

void ShopUI::UIOff() {
    // Comes before the animation check, so the refresh also runs when the screen then stays open.
    // The flag is not cleared here, so the next close refreshes again.
    if (buyEquipment && InventoryUI::instance != nullptr) {
        InventoryUI::instance->SetRarityDic();
        if (InventoryUI::instance->reforgePopup != nullptr) InventoryUI::instance->reforgePopup->Init();
        if (lobbyUI != nullptr) lobbyUI->CheckInvenGreenDot(false);
    }
    DisableAllTextPopup();
    // While the box animation shows, the root and the back-key action both stay, so the screen can
    // still be closed later.
    if (randomBoxEffect != nullptr && randomBoxEffect->IsShowing()) return;
    Root()->SetActive(false);
    if (lobbyUI != nullptr) lobbyUI->RemoveEscActionList(engine::Action::Of(this, &ShopUI::UIOff));
}

void ShopUI::ShowEquipemntInfo(const std::shared_ptr<EquipmentData>& data) {
    if (equipmentPopup == nullptr || data == nullptr) return;
    // Filled before it is opened, so the popup does not come up with the item shown last.
    equipmentPopup->SetInfo(data, false);
    equipmentPopup->UIOn();
}

bool ShopUI::CheckRedDot() {
    const Player* player = LoginManager::player.get();
    // Without a player the dots are left as they are, and the answer is false.
    if (player == nullptr) return false;
    const bool box = player->UseBuyRandomBox1Ads() || player->UseBuyRandomBox2Ads();
    // Slot 0 counts its purchases of the day, with two to take: 0 or 1 shows the dot, 2 clears it.
    // The empty check protects the index when the profile has no daily list yet.
    const bool daily = !player->shopDailyBuyItem.empty() && player->shopDailyBuyItem[0] < 2;
    const bool gold = player->shopDailyGoldOn;
    // Each dot is set from its own condition, off as well as on, before the three are joined into
    // one answer for the caller.
    engine::Show(boxButtonRedDot, box);
    engine::Show(dailyButtonRedDot, daily);
    engine::Show(goldButtonRedDot, gold);
    return box || daily || gold;
}
