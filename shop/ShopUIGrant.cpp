// The shop's single-call grant of one item, and the gold its gold products grant.
#include "shop/ShopUI.h"

#include "backend/Client.h"
#include "backend/Types.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/Log.h"
#include "client/TextPopup.h"
#include "equipment/InventoryUI.h"
#include "equipment/SkillItemData.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/PanelParts.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/ZeroPriceGrant.h"
#include "profile/Player.h"
#include "run/StageData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

namespace {

// Made by the back end: counted as bought and owned whether or not the shop still stands.
std::shared_ptr<EquipmentData> OwnBoughtItem(const backend::ItemInstance& instance, int rarity) {
    // The counters and achievements below move even if MakeEquipment yields null; only the step
    // that adds the item to the profile depends on it.
    Player* player = LoginManager::player.get();
    ZeroPriceGrant::RaiseRarityCounters(rarity);
    auto item = ZeroPriceGrant::MakeEquipment(instance, rarity);
    if (item != nullptr) LoginManager::AddEquipment(item);
    if (player != nullptr) {
        // Both conditions go to the event and the bingo achievements, so one bought item makes
        // four calls, each adding 1.
        for (auto condition : {EventAchievementData::ClearCondition::GETEQUIPMENT,
                               EventAchievementData::ClearCondition::BUYSHOPITEM}) {
            player->AddEventAchievement(static_cast<int>(condition), 1);
            player->AddBingoAchievement(static_cast<int>(condition), 1);
        }
    }
    if (LobbyUI::instance != nullptr && InventoryUI::instance != nullptr) InventoryUI::instance->DelayedInitList();
    return item;
}

// The two purchases below call this twice when all goes well: once after the per-item requests are
// sent and once after the last answer.
void SaveProfile() {
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(true, {}, {}, false);
}

// The single call's one catalog purchase of an item, in "FR" when free, else in "GD" at price, the
// gold taken once the back end made it; `failed` runs when it is refused or fails.
void PurchaseOne(ShopUI& shop, const char* what, const std::string& uid, int price, bool free,
                 std::function<void(const backend::PurchaseItemResult&)> made, std::function<void()> failed) {
    // The checks run before BlockOn, so a refusal here calls `failed` with the block never set by
    // this call. `failed` must therefore work both with and without a block.
    Player* player = LoginManager::player.get();
    if (player == nullptr || LoginManager::client == nullptr) {
        engine::Log::Error("{} not bought: no profile or no back end", what);
        return failed();
    }
    // The gold is only compared here and is taken later in the success callback, so a refused
    // purchase leaves it untouched.
    if (player->GetGold() < price) {
        shop.ShowTextPopup("message_notEnough_gold");
        return failed();
    }
    // From here the caller must lift the block: this function never calls BlockOff, so each end of
    // `made` and `failed` has to.
    shop.BlockOn();
    shop.buyItemCount = shop.buyItemNum = 0;
    backend::PurchaseItemRequest request;
    request.catalogVersion = ZeroPriceGrant::kCatalog;
    request.itemId = uid;
    request.virtualCurrency = free ? ZeroPriceGrant::kCurrency : "GD";
    // The request field is unsigned, so a negative price is raised to 0 first. Without the clamp,
    // -5 would be sent as 4294967291.
    request.price = static_cast<std::uint32_t>(std::max(price, 0));
    // The answer can come after the shop is gone, so the callbacks hold copies of the price and
    // the functions and no reference to `shop`.
    LoginManager::client->PurchaseItem(
        request,
        [price, made = std::move(made)](const backend::PurchaseItemResult& result) {
            // A price of 0 skips the gold step. The gold is taken before `made` runs, so the saves
            // started from there come after it.
            if (price != 0) LoginManager::UseGold(price);
            LoginManager::reloadInventory = true;
            made(result);
        },
        [failed](const backend::ErrorReport& error) {
            engine::Log::Error(error.GenerateErrorReport());
            failed();
        });
}

}  // namespace

void ShopUI::ShowTextPopup(const std::string& message) {
    const std::string text = MultiString::Text(message);
    // Keeps the translated text, not the message key that was passed in.
    lastTextPopup = text;
    // This must be worked out before ShowFromPool, which may wake the idle toast that the test
    // looks for. Null entries in the list are passed over.
    const bool reused = std::any_of(textPopupList.begin(), textPopupList.end(),
                                    [](const TextPopup* popup) { return popup != nullptr && !popup->gameObject()->activeSelf(); });
    // The parent is made on the first toast and kept for the later ones.
    if (textPopupRoot == nullptr) textPopupRoot = lobbyparts::Child(Root(), "TextPopupRoot");
    // A reused toast rises a little faster than a new one.
    TextPopup::ShowFromPool(textPopupList, textPopupRoot, text, {0, 0, 0}, reused ? engine::Vector3{0, 100, 10} : engine::Vector3{0, 100, 0},
                            reused ? 1.0f : 1.5f);
}

void ShopUI::DisableAllTextPopup() {
    for (TextPopup* popup : textPopupList) {
        // Only toasts still on screen are ended; idle pool entries and null ones are left alone.
        if (popup != nullptr && popup->gameObject()->activeSelf()) popup->TweenEnd();
    }
}

// The block is a plain flag, not a count, so a single BlockOff clears it however many times
// BlockOn ran.
void ShopUI::BlockOn() {
    if (lobbyUI != nullptr) lobbyUI->blockObj = true;
}

void ShopUI::BlockOff() {
    if (lobbyUI != nullptr) lobbyUI->blockObj = false;
}

// Takes the clear gold of a stage near the player's own, scales it, rounds it to units and
// multiplies by the product's rate. A missing profile, table, stage row or setting gives 0.
int ShopUI::GoldAmount(int shopUid) {
    const Player* player = LoginManager::player.get();
    const DBManager* store = DBManager::instance;
    if (player == nullptr || store == nullptr) return 0;
    const auto stages = store->GetStageDataDic(static_cast<int>(StageData::MapType::STAGE));
    if (stages == nullptr) return 0;
    // The stage is capped at the number of rows, so a player beyond the last stage still gets an
    // amount.
    int stage = std::min(player->nowStage, static_cast<int>(stages->Count()));
    // Moves up to the next multiple of three: stage 7 becomes 7 - 1 + 3 = 9. If that row is
    // missing the next stage is tried, and failing that the stage stays. With rows 1 to 10, stage
    // 10 finds neither 12 nor 11 and remains 10.
    if (stage % 3 != 0) {
        const int third = stage - stage % 3 + 3;
        if (stages->ContainsKey(third)) {
            stage = third;
        } else if (stages->ContainsKey(stage + 1)) {
            stage = stage + 1;
        }
    }
    const auto* row = stages->Find(stage);
    const auto percentRow = store->GetGameSettingData("patrol_rewardPercent");
    if (row == nullptr || percentRow == nullptr) return 0;
    // A large clear gold times the percent and 48 passes the 32-bit range.
    const std::int64_t gold = static_cast<std::int64_t>((*row)->clearGold) * percentRow->GetIntValue() * 48;
    // One unit per 100000, plus one more when at least a full 1000 is left over. Clear gold 500 at
    // percent 20 gives 500 * 20 * 48 = 480000, so 4 + 1 = 5 units; 400999 would give just 4.
    const std::int64_t units = gold / 100000 + ((gold / 1000) % 100 > 0 ? 1 : 0);
    // With those 5 units, product 3 grants 6000 gold, product 2 grants 2000 and any other uid 500.
    const std::int64_t perUnit = shopUid == 3 ? 1200 : shopUid == 2 ? 400 : 100;
    // The product is still 64-bit here; clamping before the cast keeps a huge amount at INT_MAX
    // instead of letting it wrap, and a negative one at 0.
    return static_cast<int>(std::clamp<std::int64_t>(units * perUnit, 0, INT_MAX));
}

// Runs in two waits: first for the purchase, then for one SaveNewItemData answer per item made.
// `ended` hears true only when all of those succeeded, and the block stays on until the outcome is
// known.
void ShopUI::BuyEquipment(const EquipmentData& itemData, int price, int rarity, bool free,
                          std::function<void(bool granted)> ended) {
    // The callbacks may outlive the shop, so each asks the handle again and skips only the shop's
    // own fields when it is gone; the item is still granted.
    const engine::Handle<ShopUI> self(this);
    auto fail = [self, ended] {
        if (ShopUI* shop = self.Get()) shop->BlockOff();
        if (ended) ended(false);
    };
    // A rarity of -1 means none was chosen, and the item is then made as LEGEND.
    const int given = rarity == -1 ? static_cast<int>(ItemData::Rarity::LEGEND) : rarity;
    PurchaseOne(
        *this, "equipment", itemData.uid, price, free,
        [self, given, ended, fail](const backend::PurchaseItemResult& result) {
            LoginManager::inventoryRefresh = true;
            // The counter and the flag are shared pointers because `oneAnswered` is copied into
            // each callback; plain captured values would give every copy its own count.
            auto answered = std::make_shared<int>(0);
            auto failed = std::make_shared<bool>(false);
            const int count = static_cast<int>(result.items.size());
            if (ShopUI* shop = self.Get()) {
                shop->buyItemCount = count;
                shop->buyEquipment = true;
            }
            auto oneAnswered = [self, answered, failed, count, ended, fail](bool ok) {
                *failed = *failed || !ok;
                // Uses the count before it is raised, so the first answer stores 1.
                if (ShopUI* shop = self.Get()) shop->buyItemNum = *answered + 1;
                // Answers may arrive in any order, and only the one that completes the count goes
                // on: with 3 items, the first two return here.
                if (++*answered != count) return;
                // One failed item turns the whole result into a failure, but only after the last
                // answer is in, so `ended` is not called early.
                if (*failed) return fail();
                if (ShopUI* shop = self.Get()) shop->BlockOff();
                // What the caller takes for the item goes into the one save that follows.
                if (ended) ended(true);
                SaveProfile();
            };
            for (const backend::ItemInstance& instance : result.items) {
                OwnBoughtItem(instance, given);
                // With no script manager the item is answered as failed on the spot, so the count
                // is still reached.
                if (ServerScriptManager::instance == nullptr) {
                    oneAnswered(false);
                    continue;
                }
                ServerScriptManager::instance->SaveNewItemData(
                    instance.itemInstanceId, given, [oneAnswered] { oneAnswered(true); },
                    [oneAnswered] { oneAnswered(false); });
            }
            SaveProfile();
            // With no items the loop never calls `oneAnswered`, so the block must be lifted and
            // the caller told from here.
            if (count == 0) fail();
        },
        fail);
}

// Has no `ended` callback and makes no equipment; each book's rarity is written by a cloud script,
// and the book is counted only when that script succeeds.
void ShopUI::BuySkillBook(const SkillItemData& itemData, int price, int rarity, bool free) {
    const engine::Handle<ShopUI> self(this);
    const int given = rarity == -1 ? static_cast<int>(ItemData::Rarity::LEGEND) : rarity;
    PurchaseOne(
        *this, "skill book", itemData.uid, price, free,
        [self, given](const backend::PurchaseItemResult& result) {
            const int count = static_cast<int>(result.items.size());
            if (ShopUI* shop = self.Get()) shop->buyItemCount = count;
            engine::Log::Info("Buy");
            auto answered = std::make_shared<int>(0);
            auto oneAnswered = [self, answered, count](bool ok) {
                Player* owner = LoginManager::player.get();
                // A failed script skips the counters, yet still counts as an answer below, so the
                // block does not hang on it.
                if (ok && owner != nullptr) {
                    ReportShopPurchase(1);
                    constexpr int book = static_cast<int>(AchievementData::ClearCondition::GETSKILLBOOK);
                    owner->AddAchievement(book, 1);
                    owner->AddMainQuestCount(book, 1);
                    owner->AddEventAchievement(static_cast<int>(EventAchievementData::ClearCondition::GETSKILLBOOK), 1);
                    owner->AddBingoAchievement(static_cast<int>(EventAchievementData::ClearCondition::GETSKILLBOOK), 1);
                }
                if (ShopUI* shop = self.Get()) shop->buyItemNum = *answered + 1;
                if (++*answered != count) return;
                if (ShopUI* shop = self.Get()) shop->BlockOff();
                SaveProfile();
            };
            for (const backend::ItemInstance& instance : result.items) {
                // The client is tested again because this runs later than the check in
                // PurchaseOne.
                if (LoginManager::client == nullptr) {
                    oneAnswered(false);
                    continue;
                }
                backend::ExecuteScriptRequest script;
                script.functionName = "itemCustomDataUpdate";
                // The keys start with different letter cases and are sent exactly so, as is the
                // function name; the receiving script has to read the same spelling.
                script.functionParameter = nlohmann::json{{"itemRarity", given}, {"ItemInstanceId", instance.itemInstanceId}}.dump();
                script.generatePlayStreamEvent = true;
                LoginManager::client->ExecuteCloudScript(
                    script, [oneAnswered](const backend::ExecuteScriptResult&) { oneAnswered(true); },
                    [oneAnswered](const backend::ErrorReport& error) {
                        engine::Log::Error(error.GenerateErrorReport());
                        oneAnswered(false);
                    });
            }
            SaveProfile();
            // No books means no answers, so nothing else would lift the block.
            if (count == 0) {
                if (ShopUI* shop = self.Get()) shop->BlockOff();
            }
        },
        [self] {
            if (ShopUI* shop = self.Get()) shop->BlockOff();
        });
}
