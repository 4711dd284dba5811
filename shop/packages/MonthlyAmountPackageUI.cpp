// The monthly package popup: its state, the two jewel amounts, the countdown to the end of a
// running subscription, and the purchase or renewal.
#include "shop/packages/MonthlyAmountPackageUI.h"

#include "client/SpriteManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/Timer.h"
#include "profile/Player.h"
#include "shop/packages/PackageProducts.h"
#include "shop/passes/PassParts.h"

namespace {

using lobbyparts::Child;
using lobbyparts::Widget;

// The package row's key, used for the item lines; the price and the purchase go by the shop number
// kProduct instead.
constexpr const char* kPackage = "monthlyAmountPackage";

}  // namespace

// Game days turn at 05:00. Bought on 10 March at 12:00, a new subscription ends on 9 April at
// 05:00; bought at 03:00 that day it still belongs to 9 March and ends on 8 April at 05:00. A
// renewal adds 30 days to the old end, so the days left are not lost: an end of 9 April becomes 9
// May, whichever day it is renewed.
engine::DateTime MonthlyAmountPackageUI::EndDateAfterPurchase(engine::DateTime end, engine::DateTime now) {
    // An end exactly equal to now still counts as running and is extended.
    if (end == engine::DateTime::MinValue() || end < now) {
        // Bought before 05:00 the purchase belongs to the game day that began the day before.
        return now.Date().AddDays(now.Hour() < 5 ? kDays - 1 : kDays).AddHours(5);
    }
    return end.AddDays(kDays);
}

void MonthlyAmountPackageUI::Awake() {
    LobbyPanel::Awake();
    Bind();
}

// Makes the widgets once. Awake, Init, UIOff and SetInfo all call it, so whichever comes first
// finds the pointers set, and the flag turns later calls into no-ops.
void MonthlyAmountPackageUI::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = Root();
    onBgSprite = Widget<engine::UISprite>(root, "OnBG", {0, 300, 0});
    onLabel = Widget<engine::UILabel>(onBgSprite->gameObject(), "Label");
    rewardBgSprite1 = Widget<engine::UISprite>(root, "Reward1", {-250, 60, 0});
    rewardLabel1 = Widget<engine::UILabel>(rewardBgSprite1->gameObject(), "Label", {0, -80, 0});
    rewardBgSprite2 = Widget<engine::UISprite>(root, "Reward2", {250, 60, 0});
    rewardLabel2 = Widget<engine::UILabel>(rewardBgSprite2->gameObject(), "Label", {0, -80, 0});
    durationLabel = Widget<engine::UILabel>(root, "Duration", {0, -150, 0});
    timer = engine::TakeOrAdd<Timer>(Widget<engine::UILabel>(root, "Timer", {0, -200, 0})->gameObject());
    buyButtonObj = passparts::Tappable(root, "BuyButton", this, &MonthlyAmountPackageUI::BuyButtonClick, {0, -320, 0});
    priceLabel = Widget<engine::UILabel>(buyButtonObj, "Price");
}

// Fills the texts and frames that don't depend on the player, so UIOn runs it only the first time.
// The two amounts come from the package's first two lines, with fixed texts standing in when there
// are fewer than two.
void MonthlyAmountPackageUI::Init() {
    Bind();
    init = true;
    engine::SetText(durationLabel, MultiString::Format(MultiString::Text("word_duration"),
                                                       {MultiString::Format(MultiString::Text("word_days"), {std::to_string(kDays)})}));
    const auto package = packageproducts::Package(kPackage);
    const bool lines = package != nullptr && package->GetItemUidList().size() > 1;
    engine::SetText(rewardLabel1, lines ? std::to_string(package->GetItemUidList()[0].num) : "300");
    engine::SetText(rewardLabel2, lines ? std::to_string(package->GetItemUidList()[1].num) : "100");
    const auto jewel = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData("jewel") : nullptr;
    // Both rewards are jewels, so they share one frame; without a jewel row it is the frame of
    // rarity 0.
    const std::string frame = SpriteManager::GetRarityBgName(jewel != nullptr ? static_cast<int>(jewel->rarity) : 0);
    for (engine::UISprite* sprite : {rewardBgSprite1, rewardBgSprite2}) sprite->SetSpriteName(frame);
}

void MonthlyAmountPackageUI::UIOn() {
    if (!init) Init();
    // State and price are refreshed on each opening, as both the subscription and the time left
    // may have changed since the last one.
    SetInfo();
    engine::SetText(priceLabel, packageproducts::PriceText(kProduct));
    LobbyPanel::UIOn();
}

void MonthlyAmountPackageUI::UIOff() {
    // Closing may come before anything else has made the parts, and the timer is used on the next
    // line.
    Bind();
    timer->TimerSwitch(false);
    LobbyPanel::UIOff();
}

void MonthlyAmountPackageUI::SetState() {
    const Player* player = LoginManager::player.get();
    const bool on = player != nullptr && player->monthlyAmountOn;
    onBgSprite->SetSpriteName(on ? "common_box_351" : "common_box_350");
    engine::SetText(onLabel, MultiString::Text(on ? "word_active" : "word_inactive"));
}

// Redraws everything that depends on the subscription. It runs on opening, after a purchase and
// when the countdown ends, so it must set both the running and the inactive look in full.
void MonthlyAmountPackageUI::SetInfo() {
    Bind();
    const Player* player = LoginManager::player.get();
    if (player != nullptr && player->monthlyAmountOn) {
        // A running subscription offers the button only when at most 7 days remain: with exactly 7
        // days left it shows, with 8 it is hidden.
        engine::Show(buyButtonObj, player->monthlyAmountEndDate <= Player::ServerTime().AddDays(kRenewDays));
        engine::Show(timer, true);
        timer->SetEndTime(player->monthlyAmountEndDate);
        // The timer may fire after the popup is gone, so the action holds a handle and does
        // nothing if the popup no longer exists.
        timer->SetEndAction([self = engine::Handle<MonthlyAmountPackageUI>(this)] {
            if (MonthlyAmountPackageUI* popup = self.Get()) popup->SetInfo();
        });
        timer->TimerSwitch(true);
    } else {
        engine::Show(buyButtonObj, true);
        timer->TimerSwitch(false);
        engine::Show(timer, false);
    }
    SetState();
    Root()->SetActive(true);
}

void MonthlyAmountPackageUI::BuyButtonClick() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    // Repeats SetInfo's renewal rule against the server time of the tap, because the button's
    // visibility dates from the last refresh.
    if (player->monthlyAmountOn && player->monthlyAmountEndDate > Player::ServerTime().AddDays(kRenewDays)) return;
    // The callback runs only once the purchase is verified, which can be well after the tap; the
    // handle covers a popup destroyed in between.
    packageproducts::Buy(lobbyUI, kProduct, [self = engine::Handle<MonthlyAmountPackageUI>(this)] {
        if (MonthlyAmountPackageUI* popup = self.Get()) popup->BuyMonthlyAmountSuccess();
    });
}

// Applies a verified purchase to the profile: the subscription first, then the jewels, then the
// display. The server time is read once, so the new end and today's claim date come from the same
// moment.
void MonthlyAmountPackageUI::BuyMonthlyAmountSuccess() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    const engine::DateTime now = Player::ServerTime();
    player->monthlyAmountOn = true;
    player->monthlyAmountEndDate = EndDateAfterPurchase(player->monthlyAmountEndDate, now);
    // Today's daily jewels come with the purchase.
    player->monthlyAmountGetDate = now;
    // Both lines are paid at once, so lines of 300 and 100 give 400 jewels. A missing line adds 0.
    const int jewels = packageproducts::LineCount(kPackage, 0) + packageproducts::LineCount(kPackage, 1);
    // Read before AddJewel, since the record needs the balances on both sides of the grant.
    const int before = player->GetJewel();
    if (ServerScriptManager::instance != nullptr) ServerScriptManager::instance->RecordBuyJewel(kProduct, before, before + jewels);
    LoginManager::AddJewel(jewels);
    // The checked save follows in the shop's completion of every real-money product.
    SetState();
    if (lobbyUI != nullptr) lobbyUI->ShowJewelsReceived(MultiString::Text("word_get"), jewels);
    engine::Show(buyButtonObj, false);
    // Restarts the countdown with the new end. That end is more than 29 days away even for a
    // purchase just before 05:00, so the 7-day rule keeps the button hidden.
    SetInfo();
}
