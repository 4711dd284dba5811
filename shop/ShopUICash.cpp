// Real-money products: the store's purchase, its receipt checked by the back end, and what every
// real-money product runs after its own completion; and the jewel products.
#include "shop/ShopUI.h"

#include "backend/Client.h"
#include "client/SoundManager.h"
#include "backend/Types.h"
#include "engine/Log.h"
#include "engine/devices/Devices.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoPopup.h"
#include "lobby/PlayerInfoUI.h"
#include "online/AdsManager.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"
#include "shop/ShopData.h"
#include "shop/ShopProductObj.h"

#include <cctype>
#include <memory>
#include <string>

namespace {

// The unnamed namespace keeps this apart from the helper of the same name used by the buying code.
void CheckedSave() {
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false, {}, {}, false);
}

}  // namespace

// Feeds one condition number to both the event achievements and the bingo, so the two advance by
// the same count.
void ShopUI::ReportShopPurchase(int count) {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    constexpr int condition = static_cast<int>(EventAchievementData::ClearCondition::BUYSHOPITEM);
    player->AddEventAchievement(condition, count);
    player->AddBingoAchievement(condition, count);
}

void ShopUI::PlaySound(int number) {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, number);
}

// The uid in decimal, so 5001 becomes "5001". CashAnswered compares this same string with the ids
// from the store and the back end, so a change of format has to reach all of them.
std::string ShopUI::StoreProductId(const ShopData& product) { return std::to_string(product.uid); }

std::string ShopUI::CashPriceText(const ShopData& product) {
    const auto& store = engine::Devices::Main().store;
    // A missing store and a product without a price both end as "-". PurchaseCashAmount finds no
    // digits in that and returns 0.
    const auto text = store != nullptr ? store->PriceText(StoreProductId(product)) : std::nullopt;
    return text.value_or("-");
}

int ShopUI::PurchaseCashAmount(const ShopData& product) {
    // The price text's digits as hundredths of the store's currency: "$4.99" counts 499.
    int amount = 0;
    for (char c : CashPriceText(product)) {
        // The cast matters because std::isdigit is undefined for negative values, and the bytes of
        // a currency symbol can be negative as plain char. Separators are skipped too, so
        // "1,299.00" counts 129900.
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) continue;
        // Stops before the next step could overflow an int. The largest amount let through is
        // 100000000, which becomes at most 1000000009.
        if (amount > 100000000) break;
        amount = amount * 10 + (c - '0');
    }
    return amount;
}

// Starts the purchase and leaves the rest to CashAnswered. The completion is kept until the
// receipt has been proven. notBought may be empty, so it is tested before each call.
void ShopUI::BuyCash(const ShopData& product, std::function<void()> completion, std::function<void()> notBought) {
    const auto& store = engine::Devices::Main().store;
    // A product is treated as sold only if the store can show a price for it. This path also lifts
    // a block raised earlier by the caller.
    if (store == nullptr || !store->PriceText(StoreProductId(product))) {
        engine::Log::Error("product {} not sold: the store has no price for it", product.uid);
        BlockOff();
        if (notBought) notBought();
        return;
    }
    BlockOn();
    const engine::Handle<ShopUI> self(this);
    store->Purchase(StoreProductId(product), [self, product, completion = std::move(completion),
                                              notBought = std::move(notBought)](const engine::PurchaseStore::Result& bought) {
        // The store may answer after the shop is gone. The handle detects that, and notBought
        // still runs so that the caller hears of it.
        if (ShopUI* shop = self.Get()) {
            shop->CashAnswered(product, bought, completion, notBought);
        } else if (notBought) {
            notBought();
        }
    });
}

// Two answers must agree before anything is granted: the store's result has to name this product,
// and the back end has to confirm the receipt for the same product and transaction.
void ShopUI::CashAnswered(const ShopData& product, const engine::PurchaseStore::Result& bought,
                          std::function<void()> completion, std::function<void()> notBought) {
    const std::string productId = StoreProductId(product);
    // The common exit for failures: log, unblock, tell the caller. It is copied into both back-end
    // callbacks, so it holds a handle and its own notBought.
    auto refused = [self = engine::Handle<ShopUI>(this), notBought](const std::string& why) {
        engine::Log::Warning("real-money purchase not completed: {}", why);
        if (ShopUI* shop = self.Get()) shop->BlockOff();
        if (notBought) notBought();
    };
    if (!bought.success || bought.productId != productId) return refused(bought.error.empty() ? "another product" : bought.error);
    if (LoginManager::client == nullptr) return refused("no back end to check the receipt");
    const engine::Handle<ShopUI> self(this);
    LoginManager::client->ValidateReceipt(
        {productId, bought.receipt},
        [self, product, productId, transaction = bought.transactionId, completion, refused](
            const backend::ValidateReceiptResult& proven) {
            // The transaction id is compared as well as the product, because a receipt from an
            // earlier purchase of the same product would match on the product alone.
            if (proven.productId != productId || proven.transactionId != transaction) {
                return refused("the receipt proves another purchase");
            }
            // The completion runs before CashCompleted because that one saves the player. In the
            // other order the save would miss what the completion granted.
            if (completion) completion();
            if (ShopUI* shop = self.Get()) shop->CashCompleted(product);
        },
        [refused](const backend::ErrorReport& error) { refused(error.GenerateErrorReport()); });
}

void ShopUI::CashCompleted(const ShopData& product) {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    // The condition counts money rather than purchases, in hundredths: a price of "$4.99" adds
    // 499.
    player->AddAchievement(static_cast<int>(AchievementData::ClearCondition::PURCHASECASH), PurchaseCashAmount(product));
    PlayerInfoPopup::RefreshIcons();
    // Changes from 0 to 1 once, so the package red dot is refreshed here only for the first
    // real-money purchase.
    if (player->firstCharge == 0) {
        player->firstCharge = 1;
        if (lobbyUI != nullptr) lobbyUI->CheckPackageRedDot();
    }
    BlockOff();
    CheckedSave();
}

// Grants the jewels without charging, so the price must be settled by the caller. Saving and
// unblocking are also left to the caller.
void ShopUI::GrantJewelProduct(const ShopData& product) {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    const std::string key = std::to_string(product.uid);
    const bool* bought = player->shopJewelFirstBuyDic.Find(key);
    // The first purchase of a product doubles its quantity, and later ones add only its additional
    // amount. With a quantity of 500 and an additional 50, the first gives 1000 and the next 550.
    // A missing entry counts as not yet bought.
    const int bonus = bought == nullptr || !*bought ? product.GetQuantity() : product.additional;
    // Marked only after the bonus has been worked out, as setting it earlier would lose the
    // first-purchase bonus.
    player->AddShopJewelFirstBuyDic(key, true);
    // Read before the grant so that the record holds the balance on both sides of it.
    const int before = player->GetJewel();
    LoginManager::AddJewel(product.GetQuantity() + bonus);
    if (ServerScriptManager::instance != nullptr) {
        ServerScriptManager::instance->RecordBuyJewel(product.uid, before, player->GetJewel());
    }
    if (lobbyUI != nullptr) {
        lobbyUI->SetPlayerInfo();
        lobbyUI->StartJewelRewardEffect();
    }
    ReportShopPurchase(1);
}

// Handles uid 1 as a free offer while its daily flag is on, and as an ordinary paid product
// afterwards. BuyItem has already checked the player.
void ShopUI::BuyGold(const ShopData& shopData) {
    Player* player = LoginManager::player.get();
    if (shopData.uid == 1 && player->shopDailyGoldOn) {
        // Today's free gold: at once with removed ads, else after its rewarded ad, whose answer
        // (BuyGoldAdsSuccess or ShopAdsFail) lifts the block.
        if (player->removeAdsOn) return BuyGoldAdsSuccess();
        if (AdsManager::instance == nullptr) return BlockOff();
        return AdsManager::instance->GoldAd();
    }
    // Gold is not sold for money, and a gold product paid with nothing is no product.
    const bool paid = shopData.payment == ShopData::Payment::JEWEL || shopData.payment == ShopData::Payment::GOLD;
    if (!paid) return BlockOff();
    if (!TakePrice(shopData.payment, shopData.GetPrice())) return;
    LoginManager::AddGold(GoldAmount(shopData.uid));
    if (lobbyUI != nullptr) lobbyUI->SetPlayerInfo();
    ReportShopPurchase(1);
    BlockOff();
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Player::ServerTime());
    CheckedSave();
}

void ShopUI::BuyGoldAdsSuccess() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    // Cleared before the gold is added, so another press on uid 1 goes to the paid path in
    // BuyGold.
    player->shopDailyGoldOn = false;
    if (lobbyUI != nullptr) lobbyUI->CheckShopRedDot();
    if (!goldProductObjList.empty()) goldProductObjList.front()->SetDailyGoldFree();
    // The 1 is the uid of the daily product, the same one BuyGold tests for.
    LoginManager::AddGold(GoldAmount(1));
    if (lobbyUI != nullptr) lobbyUI->SetPlayerInfo();
    ReportShopPurchase(1);
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Player::ServerTime());
    BlockOff();
}

// Checks and charges in one step, and on failure also shows the message and lifts the block, so
// callers just return. Only JEWEL is told apart and everything else is taken as gold, which is why
// callers filter the payment first.
bool ShopUI::TakePrice(ShopData::Payment payment, int price) {
    const Player* player = LoginManager::player.get();
    const bool jewel = payment == ShopData::Payment::JEWEL;
    // A price equal to the balance passes and leaves 0. A missing player is handled as being
    // short.
    if (player == nullptr || (jewel ? player->GetJewel() : player->GetGold()) < price) {
        ShowTextPopup(jewel ? "message_notEnough_jewel" : "message_notEnough_gold");
        BlockOff();
        return false;
    }
    if (jewel) {
        LoginManager::UseJewel(price);
    } else {
        LoginManager::UseGold(price);
    }
    return true;
}
