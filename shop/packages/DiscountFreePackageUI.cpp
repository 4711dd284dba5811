/*
 * Runs a timed offer whose price step follows the days since the start date in the profile.
 * Opening the popup binds the widgets once, works out the step, redraws the price and, on a sold
 * step, arms a countdown that calls back into Init when the step's day is over. The buy button
 * picks its product from the same step. The free and the paid way both go through EndOffer, which
 * moves the popup and the profile to the ended step together.
 */
#include "shop/packages/DiscountFreePackageUI.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/ui/UILabel.h"
#include "equipment/InvenItemInfoObj.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/Timer.h"
#include "profile/Player.h"
#include "shop/PackageData.h"
#include "shop/ShopData.h"
#include "shop/ShopUI.h"
#include "shop/passes/PassParts.h"

#include <cmath>

namespace {

using lobbyparts::Child;
using lobbyparts::Widget;

constexpr std::size_t kDiscountButton = 7;

std::shared_ptr<const ShopData> Product(int uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetShopData(uid) : nullptr;
}

std::string PriceOf(int uid) {
    const auto row = Product(uid);
    return row != nullptr ? ShopUI::CashPriceText(*row) : "-";
}

void CheckedSave() {
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false, {}, {}, false);
}

}  // namespace

void DiscountFreePackageUI::Awake() {
    LobbyPanel::Awake();
    Bind();
}

// Awake and UIOn both call this, and the flag lets only the first call do the work. The widgets
// must exist before Init writes to them.
void DiscountFreePackageUI::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = Root();
    explainLabels[0] = Widget<engine::UILabel>(root, "Explain1", {0, 300, 0});
    explainLabels[1] = Widget<engine::UILabel>(root, "Explain2", {0, 240, 0});
    engine::GameObject* rewards = Child(root, "Rewards", {0, 40, 0});
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        const std::string name = "Reward" + std::to_string(i);
        // Four cells, 200 apart and centred on 0: x is -300, -100, 100 and 300.
        rewardItems[i] = Widget<InvenItemInfoObj>(rewards, name, {-300 + 200 * static_cast<float>(i), 0, 0});
    }
    nextPriceLabel = Widget<engine::UILabel>(root, "NextPrice", {0, -170, 0});
    engine::GameObject* button = passparts::Tappable(root, "BuyButton", this, &DiscountFreePackageUI::BuyButtonClick,
                                                     {0, -300, 0});
    basePriceObj = Child(button, "BasePrice", {0, 25, 0});
    basePriceLabel = Widget<engine::UILabel>(basePriceObj, "Label");
    priceObj = Child(button, "Price");
    priceLabel = Widget<engine::UILabel>(priceObj, "Label");
    // The timer lives on the label's own object, so switching that object off hides the countdown
    // text as well.
    discountTimer = engine::TakeOrAdd<Timer>(Widget<engine::UILabel>(root, "Timer", {0, -390, 0})->gameObject());
    FillRewards();
}

// The package's item lines first, then its equipment, while cells are left.
void DiscountFreePackageUI::FillRewards() {
    const DBManager* store = DBManager::instance;
    const auto package = store != nullptr ? store->GetPackageData(kPackage) : nullptr;
    if (package == nullptr) return;
    // `cell` moves on only when a line finds its data, so an unknown line leaves no gap. Two items
    // and one equipment line fill cells 0 to 2, and the last loop hides cell 3.
    std::size_t cell = 0;
    for (const ConfirmPurchaseData& line : package->GetItemUidList()) {
        if (cell == rewardItems.size()) return;
        if (const auto row = store->GetInvenItemData(line.uid)) rewardItems[cell++]->SetInvenItem(InvenItemData(*row), line.num);
    }
    for (const ConfirmPurchaseData& line : package->GetEquipmentUidList()) {
        if (cell == rewardItems.size()) return;
        if (const auto shown = ShopUI::DisplayEquipment(line.uid, line.rarity)) rewardItems[cell++]->SetEquipment(shown.get());
    }
    for (; cell < rewardItems.size(); ++cell) engine::Show(rewardItems[cell]->gameObject(), false);
}

void DiscountFreePackageUI::UIOn() {
    Bind();
    Init();
    LobbyPanel::UIOn();
}

void DiscountFreePackageUI::Init() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    const engine::DateTime start = player->disCountFreePackageStartDate;
    // A level of 0 means not loaded yet. A profile that stores 0 keeps it there, so the next call
    // reads the profile again.
    if (level == 0) {
        level = player->disCountFreePackageLevel;
        startDate = start;
        SetInfo();
        // The free step has no countdown to end it: stored past its day, it is brought up to date
        // at once rather than given away.
        if (level != kFreeStep) return;
    }
    if (start != engine::DateTime::MinValue()) {
        // Whole days passed plus one: 2.3 days after the start gives step 3, and so does exactly 2
        // days. An offer with no start date keeps its level.
        level = static_cast<int>(std::floor((Player::ServerTime() - start).TotalDays())) + 1;
    }
    // The stored step can only rise here, and the redraw and the save happen only when it does, so
    // repeated calls on the same day write nothing.
    if (player->disCountFreePackageLevel < level) {
        player->disCountFreePackageLevel = level;
        SetInfo();
        CheckedSave();
    }
}

void DiscountFreePackageUI::SetInfo() {
    // Steps 1 to 4 leave through CheckTimer with a running countdown. The free step and levels
    // outside 1 to 5 fall through to the end, where the timer is stopped and hidden.
    const int n = level;
    if (n >= 1 && n <= kFreeStep) {
        engine::Show(basePriceObj, n > 1);
        if (n > 1) engine::SetText(basePriceLabel, PriceOf(kFirstProduct));
        // From step 2 on the first product's price is shown as the base price, so the current
        // price moves down by 20 to make room for it.
        if (priceObj != nullptr) priceObj->transform().SetLocalPosition({0, n > 1 ? -20.0f : 0.0f, 0});
        if (n != kFreeStep) {
            // Step n is product kFirstProduct - 1 + n, so step 3 reads the price of 2042.
            engine::SetText(priceLabel, PriceOf(kFirstProduct - 1 + n));
            return CheckTimer();
        }
        engine::SetText(priceLabel, MultiString::Text("word_free"));
    } else {
        // An ended offer shows no price.
        engine::Show(basePriceObj, false);
        engine::Show(priceObj, false);
    }
    if (discountTimer == nullptr) return;
    discountTimer->TimerSwitch(false);
    discountTimer->SetFinish();
    discountTimer->gameObject()->SetActive(false);
}

void DiscountFreePackageUI::CheckTimer() {
    if (discountTimer == nullptr) return;
    discountTimer->gameObject()->SetActive(true);
    // The end is the moment Init's day count turns: step 2 ends 2 days after the start, when Init
    // gets 2 + 1 = 3.
    discountTimer->SetEndTime(startDate.AddDays(level));
    discountTimer->SetEndAction([self = engine::Handle<DiscountFreePackageUI>(this)] {
        if (DiscountFreePackageUI* popup = self.Get()) popup->Init();
    });
    discountTimer->TimerSwitch(true);
}

void DiscountFreePackageUI::BuyButtonClick() {
    ShopUI* shop = lobbyUI != nullptr ? lobbyUI->shopUI : nullptr;
    // Refuses level 0, before a step is loaded, and kEnded, so a tap after the offer was taken
    // buys nothing.
    if (shop == nullptr || level < 1 || level > kFreeStep) return;
    const auto row = Product(level == kFreeStep ? kFreeProduct : kFirstProduct - 1 + level);
    if (row == nullptr) return;
    const engine::Handle<DiscountFreePackageUI> self(this);
    if (level == kFreeStep) {
        // The free step ends the offer only once its grant may go ahead.
        return shop->BuyPackage(*row, [self] {
            if (DiscountFreePackageUI* popup = self.Get()) popup->EndOffer();
            return true;
        });
    }
    // The product is copied into the callback, which may run after this method and its row pointer
    // are gone.
    shop->BuyCashGrant(*row, [self, product = *row] {
        if (DiscountFreePackageUI* popup = self.Get()) popup->BuyDFPackageSuccess(product);
    });
}

void DiscountFreePackageUI::BuyDFPackageSuccess(const ShopData& shopData) {
    // Goes first, so the popup and the profile already stand at the ended step while the package
    // is granted.
    EndOffer();
    if (lobbyUI != nullptr && lobbyUI->shopUI != nullptr) lobbyUI->shopUI->GrantPackage(shopData, true);
}

void DiscountFreePackageUI::EndOffer() {
    // Both copies are set: the popup's stops BuyButtonClick, the profile's is what a newly made
    // popup loads.
    level = kEnded;
    if (Player* player = LoginManager::player.get()) player->disCountFreePackageLevel = kEnded;
    if (lobbyUI != nullptr && kDiscountButton < lobbyUI->packageButtonObjs.size()) {
        engine::Show(lobbyUI->packageButtonObjs[kDiscountButton], false);
    }
    UIOff();
}
