// The lobby's package buttons and offers: the one-time discount offer, the piggy bank, the monthly
// package's daily jewels and its offer.
#include "lobby/LobbyUI.h"

#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/devices/Devices.h"
#include "engine/ui/UISprite.h"
#include "lobby/GetItemPopup.h"
#include "lobby/PlayerInfoUI.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "shop/PackageData.h"
#include "shop/packages/DiscountFreePackageUI.h"
#include "shop/packages/LobbyPackageButton.h"
#include "shop/packages/MonthlyAmountPackageUI.h"
#include "shop/packages/PackageProducts.h"
#include "shop/packages/PiggyBankPackageUI.h"

namespace {

// The buttons by index: what each one sells.
constexpr std::size_t kFirstCharge = 0;
constexpr std::size_t kPiggyBank = 3;
constexpr std::size_t kRemoveAds = 5;
constexpr std::size_t kStartBonus = 6;
constexpr std::size_t kDiscount = 7;
constexpr int kDiscountStage = 11;
constexpr float kColumnStep = 134;
constexpr float kRowStep = -116;
constexpr const char* kMonthlyProduct = "2001";
constexpr int kMonthlyOfferDays = 7;
constexpr int kMonthlyOfferStage = 10;

// An index past the list or an empty slot is ignored, so a lobby with fewer buttons needs no
// checks at the calls.
void Show(const std::vector<engine::GameObject*>& buttons, std::size_t index, bool shown) {
    if (index < buttons.size() && buttons[index] != nullptr) buttons[index]->SetActive(shown);
}

}  // namespace

bool LobbyUI::ContentUnlocked(int content) {
    const Player* player = LoginManager::player.get();
    // A negative content turns into a huge unsigned index and fails the size test, so it reads as
    // locked.
    const auto index = static_cast<std::size_t>(content);
    return player != nullptr && index < player->unlockList.size() && player->unlockList[index];
}

// Brings the package buttons in line with the profile: starts the discount offer if due, shows or
// hides each button, lays out the visible ones, then pays the monthly package's daily jewels.
// Visibility has to be settled before the layout, which counts active buttons only.
void LobbyUI::CheckLobbyPackage() {
    Player* profile = LoginManager::player.get();
    if (profile == nullptr) return;
    Player& player = *profile;
    const engine::DateTime now = Player::ServerTime();
    bool discountStarted = false;
    // The offer starts only from level 0 and while nowStage is exactly 11. Setting level 1 keeps
    // the next call from starting it again, and discountStarted opens its panel on this call
    // alone.
    if (player.disCountFreePackageLevel == 0 && player.nowStage == kDiscountStage) {
        player.disCountFreePackageLevel = 1;
        player.disCountFreePackageStartDate = now;
        if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
        discountStarted = true;
    }
    player.CheckPiggyBankOn();
    const bool piggyBank = player.piggyBankLevel != -1 && player.piggyBankLevel < 3;
    // While the season pass is locked these six buttons are not touched and keep whatever state
    // they had.
    if (ContentUnlocked(static_cast<int>(Player::UnlockContents::SEASONPASS))) {
        Show(packageButtonObjs, kFirstCharge, player.firstCharge != 2);
        for (const std::size_t always : {std::size_t{1}, std::size_t{2}, std::size_t{4}}) Show(packageButtonObjs, always, true);
        Show(packageButtonObjs, kPiggyBank, piggyBank);
        Show(packageButtonObjs, kRemoveAds, !player.removeAdsOn);
    }
    Show(packageButtonObjs, kStartBonus, player.bonusDic.Find("startBonus") != nullptr);
    CheckStartBonusTimer();
    // Levels 1 to 5 show the button; level 0 and anything above 5 hide it.
    const bool discount = player.disCountFreePackageLevel >= 1 && player.disCountFreePackageLevel <= 5;
    Show(packageButtonObjs, kDiscount, discount);
    if (discount && discountStarted && discountFreePackageUI != nullptr) discountFreePackageUI->UIOn();
    if (piggyBank && kPiggyBank < packageButtonObjs.size() && packageButtonObjs[kPiggyBank] != nullptr) {
        static constexpr const char* kPigs[] = {"lobby_sub_pack_pig_bronze", "lobby_sub_pack_pig_silver", "lobby_sub_pack_pig"};
        if (auto* button = packageButtonObjs[kPiggyBank]->GetComponent<LobbyPackageButton>()) {
            // The flag above rules out -1 and levels from 3 up; this test keeps any other negative
            // level from indexing the three names. Level 1 picks the silver pig.
            if (button->iconSprite != nullptr && player.piggyBankLevel >= 0) {
                button->iconSprite->SetSpriteName(kPigs[player.piggyBankLevel]);
            }
        }
    }
    int shown = 0;
    for (engine::GameObject* button : packageButtonObjs) {
        // Hidden buttons do not advance the count, so the visible ones close up without gaps.
        if (button == nullptr || !button->activeSelf()) continue;
        // Columns of four, filled downwards: the sixth visible button has shown = 5, so column 1
        // and row 1, placed at (134, -116).
        button->transform().SetLocalPosition({kColumnStep * static_cast<float>(shown / 4),
                                              kRowStep * static_cast<float>(shown % 4), 0});
        ++shown;
    }
    // The profile turns a subscription off at its load; a lobby rebuilt at 05:00 on the end day
    // must not pay a day past it.
    if (player.monthlyAmountOn && player.monthlyAmountEndDate < now) player.monthlyAmountOn = false;
    if (player.monthlyAmountOn && NewGameDay(player.monthlyAmountGetDate, now)) {
        // The daily jewels: the package's second item line.
        const int jewels = packageproducts::LineCount("monthlyAmountPackage", 1);
        if (jewels > 0) LoginManager::AddJewel(jewels);
        ShowJewelsReceived(MultiString::Text("word_shop_monthlyAmountPackage"), jewels);
        ++grantsShown;
        // The date NewGameDay is given on the next call; left unchanged, the same day's jewels
        // could be paid again.
        player.monthlyAmountGetDate = now;
        if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(now);
    }
    // A one-time request: it is cleared even when there is no popup to open, so it does not carry
    // over to a later call.
    if (LoginManager::startNewPiggyBank) {
        if (piggyBankPackagePopup != nullptr) piggyBankPackagePopup->UIOn();
        LoginManager::startNewPiggyBank = false;
    }
}

// Only displays; the caller has to credit the jewels first, as CheckLobbyPackage does, or the
// refreshed label would show the old amount. With zero jewels the popup opens with its title and
// no cells.
void LobbyUI::ShowJewelsReceived(const std::string& title, int jewels) {
    std::vector<std::string> icons;
    std::vector<int> counts;
    std::vector<ItemData::Rarity> rarities;
    if (jewels > 0) {
        if (playerInfoUI != nullptr) playerInfoUI->SetJewelLabel();
        StartJewelRewardEffect();
        const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData("jewel") : nullptr;
        icons.push_back(IconOf("jewel"));
        counts.push_back(jewels);
        rarities.push_back(row != nullptr ? row->rarity : ItemData::Rarity::COMMON);
    }
    if (getItemPopup == nullptr) return;
    getItemPopup->SetPopup(title, icons, counts, &rarities, nullptr, {});
    getItemPopup->UIOn();
    getItemPopup->confirmButtonAutoOn = true;
    getItemPopup->ShowEffect();
}

// Opens the monthly offer at most once a day. It gives up in turn on an offer already recorded
// today, a missing price and a player who does not qualify, and only an offer that passes all
// three is recorded.
void LobbyUI::CheckPackagePopup() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    auto& settings = engine::SettingsStore::Main();
    const std::string last = settings.GetString("PackagePopup", "");
    if (!last.empty() && TimeServer::instance != nullptr) {
        // The setting holds the date, a slash and the product, so the part before the first slash
        // is parsed; the date text must hold no slash itself. Text that does not parse counts as
        // no earlier offer.
        const auto date = TimeServer::GetDateTimeByString(last.substr(0, last.find('/')));
        if (date && TimeServer::instance->CheckToday(*date)) return;
    }
    const auto& store = engine::Devices::Main().store;
    // No store and no price both read as "-". Returning then leaves the setting unwritten, so a
    // later call on the same day can still make the offer.
    const std::string price = store != nullptr ? store->PriceText(kMonthlyProduct).value_or("-") : "-";
    if (price == "-") return;
    const engine::DateTime now = Player::ServerTime();
    // A subscriber qualifies once the end date is at most seven days away: five days left does,
    // eight does not. Anyone else qualifies from stage 11 on.
    const bool offer = player->monthlyAmountOn ? player->monthlyAmountEndDate <= now.AddDays(kMonthlyOfferDays)
                                               : player->nowStage > kMonthlyOfferStage;
    if (!offer) return;
    if (monthlyPackagePopup != nullptr) monthlyPackagePopup->UIOn();
    settings.SetString("PackagePopup", TimeServer::GetDateTimeString(now) + "/" + kMonthlyProduct);
    packageOffered = true;
}
