// The accrued package screen: its three tabs of limited packages with their counts and period
// countdowns, the buy entry, the item bubbles and the red dot.
#include "shop/packages/AccruePackageUI.h"

#include "client/SpriteManager.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "online/AdsManager.h"
#include "online/LoginManager.h"
#include "online/Timer.h"
#include "profile/Player.h"
#include "shop/AccruePackageRewardData.h"
#include "shop/ShopUI.h"
#include "shop/packages/AccruePackageProduct.h"
#include "shop/packages/AccruePackageRewardObj.h"
#include "shop/passes/PassParts.h"

#include <algorithm>

namespace {

using lobbyparts::Child;
using lobbyparts::Widget;

// The products whose cells carry a dot while they are not bought in their period.
constexpr int kDottedProducts[] = {2016, 2022, 2026};
// Indexed by Tab, as is kTabNames, so the order of both must match the enum.
constexpr const char* kTitles[] = {"word_shop_dailyPackage_title", "word_shop_weeklyPackage_title",
                                   "word_shop_monthlyPackage_title"};
constexpr const char* kTabNames[] = {"DailyTab", "WeeklyTab", "MonthlyTab"};

int Bought(const Player& player, int shopUid) {
    const int* count = player.shopPackageBuyDic.Find(std::to_string(shopUid));
    return count != nullptr ? *count : 0;
}

// Date drops the time of day, so 23:40 gives 05:00 of the same calendar day, which is earlier.
engine::DateTime FiveOClock(engine::DateTime day) { return day.Date().AddHours(5); }

}  // namespace

void AccruePackageUI::Awake() {
    LobbyPanel::Awake();
    Bind();
}

void AccruePackageUI::Bind() {
    // Awake and UIOn both call Bind, so the screen can be opened whichever comes first.
    if (bound) return;
    bound = true;
    engine::GameObject* root = Root();
    titleLabel = Widget<engine::UILabel>(root, "Title", {0, 400, 0});
    passparts::Tappable(root, "DailyButton", this, &AccruePackageUI::DailyButtonClick, {-500, 330, 0});
    passparts::Tappable(root, "WeeklyButton", this, &AccruePackageUI::WeeklyButtonClick, {-250, 330, 0});
    passparts::Tappable(root, "MonthlyButton", this, &AccruePackageUI::MonthlyButtonClick, {0, 330, 0});
    engine::GameObject* products = Child(root, "Products", {0, 120, 0});
    engine::TakeOrAdd<engine::UIPanel>(products)->SetDepth(passparts::kTrackDepth);
    for (int t = 0; t < 3; ++t) {
        tabRoots[t] = Child(products, kTabNames[t]);
        tabGrids[t] = Child(tabRoots[t], "Grid");
        // The timer component sits on the same object as its label.
        timers[t] = engine::TakeOrAdd<Timer>(Widget<engine::UILabel>(tabRoots[t], "Timer", {500, 210, 0})->gameObject());
    }
    // Hangs under the daily tab's root, so ShowTab hides the stack along with that tab. The loop
    // above must have made tabRoots first.
    engine::GameObject* stack = Child(tabRoots[DAILY], "Stack", {-600, -500, 0});
    stackLabel = Widget<engine::UILabel>(stack, "StackLabel", {-80, 0, 0});
    stackGauge = Widget<engine::UIProgressBar>(stack, "Gauge");
    stackGaugeBackground = Widget<engine::UISprite>(stackGauge->gameObject(), "Background");
    stackGaugeForeground = Widget<engine::UISprite>(stackGauge->gameObject(), "Foreground");
    dragAreaSprite = Widget<engine::UISprite>(stack, "DragArea");
    engine::TakeOrAdd<engine::UIBoxCollider>(dragAreaSprite->gameObject());
    rewardGrid = Child(stack, "RewardGrid");
    nameInfoObj = Child(products, "NameInfo");
    nameInfoLabel = Widget<engine::UILabel>(nameInfoObj, "Label");
    nameInfoBG = Widget<engine::UISprite>(nameInfoObj, "BG");
    nameInfoObj->SetActive(false);
    itemInfoObj = Child(products, "ItemInfo");
    itemInfoFrame = Widget<engine::UISprite>(itemInfoObj, "Frame");
    itemInfoIcon = Widget<engine::UISprite>(itemInfoObj, "Icon");
    itemInfoCount = Widget<engine::UILabel>(itemInfoObj, "Count");
    itemInfoObj->SetActive(false);
    engine::GameObject* result = Child(root, "ResultPopupRoot");
    engine::TakeOrAdd<engine::UIPanel>(result)->SetDepth(passparts::kPopupDepth);
    shopResultPopup = ShopResultPopup::Create(result);
}

// Returns a reference to the optional itself, so that Init can fill it in place.
std::optional<std::vector<ShopData>>& AccruePackageUI::DataOf(Tab tab) {
    return tab == DAILY ? dailyDataDic : tab == WEEKLY ? weeklyDataDic : monthlyDataDic;
}

std::optional<std::map<int, AccruePackageProduct*>>& AccruePackageUI::CellsOf(Tab tab) {
    return tab == DAILY ? dailyProductDic : tab == WEEKLY ? weeklyProductDic : monthlyProductDic;
}

// Tabs whose cells are not built yet are skipped, so this gives null before the first opening as
// well as for an unknown uid.
AccruePackageProduct* AccruePackageUI::CellOf(int shopUid) {
    for (const Tab tab : {DAILY, WEEKLY, MONTHLY}) {
        const auto& cells = CellsOf(tab);
        if (!cells) continue;
        if (const auto found = cells->find(shopUid); found != cells->end()) return found->second;
    }
    return nullptr;
}

// The order matters: Init fills the rows that SetProduct dereferences, and CheckResetStack comes
// before the step row is first built, so that row starts from the stack after any reset. The root
// is shown last, once the contents are ready.
void AccruePackageUI::UIOn() {
    Bind();
    Init();
    CheckResetStack();
    SetProduct();
    DailyButtonClick();
    SetTimer();
    RefreshProduct();
    Root()->SetActive(true);
    if (lobbyUI != nullptr) lobbyUI->AddEscActionList(engine::Action::Of(this, &AccruePackageUI::UIOff));
}

void AccruePackageUI::UIOff() {
    Root()->SetActive(false);
    // Names the same object and method as the action added in UIOn.
    if (lobbyUI != nullptr) lobbyUI->RemoveEscActionList(engine::Action::Of(this, &AccruePackageUI::UIOff));
}

void AccruePackageUI::Init() {
    // The rows are gathered once and copied, so later openings reuse them.
    if (dailyDataDic && weeklyDataDic && monthlyDataDic) return;
    const auto shops = DBManager::instance != nullptr ? DBManager::instance->shopDic : nullptr;
    std::vector<ShopData> rows[3];
    if (shops != nullptr) {
        for (const auto& [uid, row] : *shops) {
            if (row->GetPrice() != -1 && row->GetPrice() != -2) continue;
            // The limit is the period in days and picks the tab; a row with any other limit is
            // shown in none.
            if (row->limit == 1) rows[DAILY].push_back(*row);
            if (row->limit == 7) rows[WEEKLY].push_back(*row);
            if (row->limit == 30) rows[MONTHLY].push_back(*row);
        }
    }
    for (const Tab tab : {DAILY, WEEKLY, MONTHLY}) {
        if (!DataOf(tab)) DataOf(tab) = std::move(rows[tab]);
    }
}

void AccruePackageUI::SetProduct() {
    for (const Tab tab : {DAILY, WEEKLY, MONTHLY}) {
        auto& cells = CellsOf(tab);
        // An optional tells a tab not built yet from one built with no rows, so an empty tab is
        // not built again.
        if (cells) continue;
        cells.emplace();
        const std::vector<ShopData>& rows = *DataOf(tab);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            AccruePackageProduct* cell = AccruePackageProduct::Create(tabGrids[tab], this);
            // Three cells to a row, 420 apart across and 375 down. For k = 4 the column is 1 and
            // the row 1, which gives (0, -375).
            const auto column = static_cast<float>(k % 3);
            const auto row = static_cast<float>(k / 3);
            cell->transform().SetLocalPosition({-420 + 420 * column, -375 * row, 0});
            cell->Init(rows[k]);
            (*cells)[rows[k].uid] = cell;
        }
        // The step row comes with the daily cells; none of its cells exists yet.
        if (tab == DAILY) RefreshReward();
    }
}

// Depends only on the time passed in. A game day starts at 05:00, so the hours before it still
// belong to the previous day, week or month.
AccruePackageUI::PeriodEnds AccruePackageUI::EndsAt(engine::DateTime now) {
    PeriodEnds ends;
    // 04:59 ends at 05:00 today; 05:00 itself already ends at 05:00 tomorrow.
    ends.daily = now.Hour() < 5 ? FiveOClock(now) : FiveOClock(now.AddDays(1));
    const int weekday = static_cast<int>(now.WeekDay());
    const int monday = static_cast<int>(engine::DayOfWeek::Monday);
    if (weekday == monday) {
        // Monday needs its own case, because the formula below would give 0 days even after 05:00.
        ends.weekly = now.Hour() < 5 ? FiveOClock(now) : FiveOClock(now.AddDays(7));
    } else {
        // Days to the coming Monday, from 1 to 6 here. Wednesday gives (-2 + 7) % 7 = 5 and Sunday
        // gives 1. Adding 7 keeps the left side of % from going negative.
        ends.weekly = FiveOClock(now.AddDays((monday - weekday + 7) % 7));
    }
    if (now.Day() == 1 && now.Hour() < 5) {
        ends.monthly = FiveOClock(now);
    } else {
        // December rolls over to January of the next year, so 15 December ends at 05:00 on 1
        // January.
        const int year = now.Month() == 12 ? now.Year() + 1 : now.Year();
        const int month = now.Month() == 12 ? 1 : now.Month() + 1;
        ends.monthly = engine::DateTime::Of(year, month, 1, 5, 0, 0);
    }
    return ends;
}

void AccruePackageUI::SetTimer() {
    // Uses the server's time, so the countdown's end does not depend on the device clock.
    const PeriodEnds ends = EndsAt(Player::ServerTime());
    const engine::DateTime at[] = {ends.daily, ends.weekly, ends.monthly};
    for (int t = 0; t < 3; ++t) {
        if (timers[t] == nullptr) continue;
        timers[t]->SetEndTime(at[t]);
        timers[t]->TimerSwitch(true);
    }
}

void AccruePackageUI::RefreshProduct() {
    dailyBuyCount = 0;
    if (dailyProductDic) {
        for (const auto& [uid, cell] : *dailyProductDic) {
            // Counts products, not purchases: one bought twice still adds 1. SetRemain returns
            // true when nothing was bought, hence the negation.
            if (cell->GetShopData().GetPrice() == -1 && !cell->SetRemain()) ++dailyBuyCount;
        }
    }
    for (const Tab tab : {WEEKLY, MONTHLY}) {
        if (const auto& cells = CellsOf(tab)) {
            for (const auto& [uid, cell] : *cells) cell->SetRemain();
        }
    }
}

// Only switches visibility and the title; the cells of the hidden tabs are kept.
void AccruePackageUI::ShowTab(Tab tab) {
    shownTab = tab;
    for (int t = 0; t < 3; ++t) engine::Show(tabRoots[t], t == tab);
    engine::SetText(titleLabel, MultiString::Text(kTitles[tab]));
}

void AccruePackageUI::DailyButtonClick() { ShowTab(DAILY); }
void AccruePackageUI::WeeklyButtonClick() { ShowTab(WEEKLY); }
void AccruePackageUI::MonthlyButtonClick() { ShowTab(MONTHLY); }

void AccruePackageUI::BuyPackage(const ShopData& shopData) {
    const Player* player = LoginManager::player.get();
    // Stops a sold-out product before any payment or ad starts.
    if (player == nullptr || Bought(*player, shopData.uid) >= shopData.GetQuantity()) return;
    // The grant may come back after the screen is gone, so it holds a handle, not this. The row is
    // captured by value because the caller's reference may not last that long either.
    const engine::Handle<AccruePackageUI> self(this);
    auto granted = [self, shopData] {
        if (AccruePackageUI* screen = self.Get()) screen->BuyPackageEnd(shopData);
    };
    if (shopData.GetPrice() == -1) {
        if (lobbyUI != nullptr && lobbyUI->shopUI != nullptr) lobbyUI->shopUI->BuyCashGrant(shopData, std::move(granted));
    } else if (shopData.GetPrice() == -2) {
        // A player with ads removed gets the package at once, without an ad.
        if (player->removeAdsOn) return granted();
        // Only the uid is handed over on this path; granted is not used.
        if (AdsManager::instance != nullptr) AdsManager::instance->PackageAd(shopData.uid);
    }
}

// Answers from the player record and the database, so it works before the screen was ever opened;
// cells that exist get their dots updated on the way.
bool AccruePackageUI::CheckRedDot() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return false;
    bool claimable = false;
    const auto steps = DBManager::instance != nullptr ? DBManager::instance->GetAccruePackageRewardTypeData(kStackType) : nullptr;
    if (steps != nullptr) {
        for (const auto& row : *steps) claimable = claimable || player->CheckAccrueDailyRewardGetable(row->stack);
    }
    for (const auto& [uid, cell] : dailyRewardDic) cell->CheckRedDot();
    bool notBought = false;
    for (const int product : kDottedProducts) {
        // Kept apart from the || below so that each product's own dot is set, even once an earlier
        // one has made the result true. One purchase clears the dot, whatever the quantity.
        const bool open = Bought(*player, product) == 0;
        notBought = notBought || open;
        if (AccruePackageProduct* cell = CellOf(product)) cell->SetRedDot(open);
    }
    return claimable || notBought;
}

void AccruePackageUI::CheckRemoveAds() {
    for (const Tab tab : {DAILY, WEEKLY, MONTHLY}) {
        // Tabs not built yet need nothing here, since Init picks the badge when their cells are
        // made.
        if (const auto& cells = CellsOf(tab)) {
            for (const auto& [uid, cell] : *cells) cell->CheckRemoveAds();
        }
    }
}

void AccruePackageUI::ShowItemNameInfo(const std::string& itemName, engine::Vector3 targetPosition) {
    passparts::ShowBubble(nameInfoObj, nameInfoLabel, nameInfoBG, itemName, targetPosition);
}

void AccruePackageUI::ShowItemInfo(const std::string& rewardUid, int rewardNum, engine::Vector3 rewardPosition) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(rewardUid) : nullptr;
    // An unknown reward leaves the box as it was.
    if (itemInfoObj == nullptr || row == nullptr) return;
    itemInfoIcon->SetSpriteName(row->iconName);
    itemInfoFrame->SetSpriteName(SpriteManager::GetRarityBgName(static_cast<int>(row->rarity)));
    engine::SetText(itemInfoCount, std::to_string(rewardNum));
    // The position is taken as local to the Products object, and the box is set to its upper
    // right: (100, 50) gives (217.8, 94).
    itemInfoObj->transform().SetLocalPosition({rewardPosition.x + 117.8f, rewardPosition.y + 44, 0});
    itemInfoObj->SetActive(true);
}
