// The piggy bank popup: the bank's fill as jewels on its gauge, the buying window's countdown and
// the purchase of a full bank.
#include "shop/packages/PiggyBankPackageUI.h"

#include "data/Cell.h"
#include "data/MultiString.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "lobby/PlayerInfoUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/Timer.h"
#include "profile/Player.h"
#include "shop/packages/PackageProducts.h"
#include "shop/passes/PassParts.h"

#include <algorithm>

namespace {

using lobbyparts::Child;
using lobbyparts::Widget;

// Indexed by level, which is why callers keep to levels 0 to 2.
constexpr const char* kPigs[] = {"pack_pig_bronze", "pack_pig_silver", "pack_pig"};

// Reads 0 for an index outside the list, so a short or empty setting gives zeros instead of a read
// past the end.
int At(const std::vector<int>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

// Maps the stack onto the jewels between the previous level's reward and this one's. With rewards
// 100 and 250 and a level 1 size of 80, a stack of 40 gives min 100, max 250, now 100 + 150 * 40 /
// 80 = 175 and fill 0.5. Level 0 starts from 0 jewels.
PiggyBankPackageUI::Gauge PiggyBankPackageUI::GaugeAt(int level, int stack, const std::vector<int>& stackMax,
                                                      const std::vector<int>& reward) {
    Gauge gauge;
    gauge.min = level > 0 ? At(reward, level - 1) : 0;
    gauge.max = At(reward, level);
    const int size = At(stackMax, level);
    // A level without a size reads full, as the run's result gauge does.
    if (size <= 0) {
        gauge.now = gauge.max;
        gauge.fill = 1;
        return gauge;
    }
    // Widened to 64 bits before multiplying, so a large range times a large stack doesn't overflow
    // an int. The division drops the fraction: a stack of 41 in the example gives 176, not 176.9.
    gauge.now = gauge.min + static_cast<int>(static_cast<long long>(gauge.max - gauge.min) * stack / size);
    // Capped so that an overfull bank leaves the bar full and the marker at its right end.
    gauge.fill = std::min(static_cast<float>(stack) / static_cast<float>(size), 1.0f);
    return gauge;
}

// Fill 0 puts the marker at x -318 and fill 1 at 294, the same places where Bind puts the min and
// max labels; half full is -12. Moving those labels means changing these numbers too.
engine::Vector3 PiggyBankPackageUI::MarkerAt(float fill) { return {fill * 612 - 318, 233.3f, 0}; }

void PiggyBankPackageUI::Awake() {
    LobbyPanel::Awake();
    Bind();
}

// Makes the widgets once; Awake, UIOn and SetGauge each call it before using them.
void PiggyBankPackageUI::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = Root();
    titleLabel = Widget<engine::UILabel>(root, "Title", {0, 380, 0});
    iconSprite = Widget<engine::UISprite>(root, "Icon", {0, 40, 0});
    bankGauge = Widget<engine::UIProgressBar>(root, "Gauge", {-6, 180, 0});
    nowObj = Child(root, "Now");
    nowLabel = Widget<engine::UILabel>(nowObj, "Label", {0, 40, 0});
    minLabel = Widget<engine::UILabel>(root, "Min", {-318, 140, 0});
    maxLabel = Widget<engine::UILabel>(root, "Max", {294, 140, 0});
    remainTimer = engine::TakeOrAdd<Timer>(Widget<engine::UILabel>(root, "RemainTimer", {0, -200, 0})->gameObject());
    buyButtonObj = passparts::Tappable(root, "BuyButton", this, &PiggyBankPackageUI::BuyButtonClick, {0, -320, 0});
    priceLabel = Widget<engine::UILabel>(buyButtonObj, "Price");
}

void PiggyBankPackageUI::Init() {
    init = true;
    // Both lists are indexed by level and parsed once, on the first opening. GaugeAt and the
    // purchase read them, so Init has to come before either.
    stackMax = Cell::SplitInts(Player::SettingText("piggyBankStackMax"));
    reward = Cell::SplitInts(Player::SettingText("piggyBankReward"));
}

void PiggyBankPackageUI::UIOn() {
    const Player* player = LoginManager::player.get();
    // Returns before anything is touched, so without a player or at a level outside 0 to 2 the
    // popup stays as it was.
    if (player == nullptr || player->piggyBankLevel < 0 || player->piggyBankLevel > 2) return;
    Bind();
    if (!init) Init();
    // The level and start date are held from the opening on: the price, the product bought and the
    // jewels paid all go by this level, while the stack is read afresh in SetGauge.
    level = player->piggyBankLevel;
    startDate = player->piggyBankStartDate;
    engine::SetText(titleLabel, MultiString::Text("word_shop_piggyBank") + " " + std::to_string(level + 1));
    SetGauge();
    LobbyPanel::UIOn();
}

// Draws the gauge and sets whether the bank can be bought. It is also the countdown's end action,
// so it has to work at any time after opening and not only from UIOn.
void PiggyBankPackageUI::SetGauge() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    Bind();
    const Gauge gauge = GaugeAt(level, player->piggyBankStack, stackMax, reward);
    engine::SetText(minLabel, std::to_string(gauge.min));
    engine::SetText(maxLabel, std::to_string(gauge.max));
    engine::SetText(nowLabel, std::to_string(gauge.now));
    nowObj->transform().SetLocalPosition(MarkerAt(gauge.fill));
    bankGauge->SetValue(gauge.fill);
    // One answer from the profile governs the countdown, the buy button and the timer, so they
    // appear and vanish together.
    const bool on = player->CheckPiggyBankOn();
    engine::Show(remainTimer, on);
    engine::Show(buyButtonObj, on);
    if (level >= 0 && level <= 2) {
        // The products follow the levels in order: level 2 is 2009 + 2 = 2011.
        engine::SetText(priceLabel, packageproducts::PriceText(kFirstProduct + level));
        iconSprite->SetSpriteName(kPigs[level]);
    }
    remainTimer->TimerSwitch(on);
    if (!on) return;
    remainTimer->SetEndTime(startDate.AddDays(kBuyDays));
    // When the 3 days run out the gauge is redrawn, which asks the profile again whether the bank
    // is on sale. The handle makes this a no-op if the popup has been destroyed.
    remainTimer->SetEndAction([self = engine::Handle<PiggyBankPackageUI>(this)] {
        if (PiggyBankPackageUI* popup = self.Get()) popup->SetGauge();
    });
}

void PiggyBankPackageUI::BuyButtonClick() {
    Player* player = LoginManager::player.get();
    // The window may have closed since the button was drawn, so the profile is asked again before
    // the store opens.
    if (player == nullptr || level < 0 || level > 2 || !player->CheckPiggyBankOn()) return;
    packageproducts::Buy(lobbyUI, kFirstProduct + level, [self = engine::Handle<PiggyBankPackageUI>(this)] {
        if (PiggyBankPackageUI* popup = self.Get()) popup->BuyPiggyBankSuccess();
    });
}

void PiggyBankPackageUI::BuyPiggyBankSuccess() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    // The bought level is fixed here and used for the reward, the record and the profile update,
    // so all three speak of the same bank.
    const int bought = level;
    const int jewels = At(reward, bought);
    const int before = player->GetJewel();
    // A level without a reward adds no jewels, so there is no jewel purchase to record. The record
    // is written before AddJewel, from the balance read above.
    if (jewels > 0 && ServerScriptManager::instance != nullptr) {
        ServerScriptManager::instance->RecordBuyJewel(kFirstProduct + bought, before, before + jewels);
    }
    player->BuyPiggyBank(bought);
    LoginManager::AddJewel(jewels);
    // The checked save follows in the shop's completion of every real-money product.
    if (lobbyUI != nullptr) {
        lobbyUI->StartJewelRewardEffect();
        if (lobbyUI->playerInfoUI != nullptr) lobbyUI->playerInfoUI->SetJewelLabel();
    }
    engine::Show(buyButtonObj, false);
    // The popup closes even without a lobby; only the lobby refresh below needs one.
    UIOff();
    if (lobbyUI == nullptr) return;
    lobbyUI->CheckLobbyPackage();
    // Asked after BuyPiggyBank has updated the profile, so the red dot shows the state that
    // follows the purchase.
    engine::Show(lobbyUI->piggyBankRedDotObj, player->CheckPiggyBankOn());
}
