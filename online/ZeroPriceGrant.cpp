/*
 * Supplies the steps around a zero-price purchase: merging the wanted lines, building the request,
 * choosing the payment provider and turning confirmed instances into owned items. The lines link
 * both ends, since the rarity is taken from them and not from the instance; a match by item id
 * uses up one piece. New instances and owned equipment lacking its data both go through such a
 * match, which changes the caller's list and yields update records for the caller. Items are made
 * from DBManager's rows and stored through LoginManager.
 */
#include "online/ZeroPriceGrant.h"

#include "backend/Types.h"
#include "data/DBManager.h"
#include "data/EnumNames.h"
#include "data/EquipmentData.h"
#include "engine/CompilerFaults.h"
#include "engine/Log.h"
#include "equipment/SkillItemData.h"
#include "events/AchievementData.h"
#include "lobby/PlayerInfoPopup.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/ShopData.h"
#include "shop/ConfirmPurchaseData.h"

#include <algorithm>

// Makes one request entry per line with its id and amount; lines are not merged here, as that is
// AddLine's part.
backend::StartPurchaseRequest ZeroPriceGrant::StartRequest(const std::vector<ConfirmPurchaseData>& lines) {
    backend::StartPurchaseRequest request;
    RUNSLASH_GCC12_NO_FALSE_RESTRICT_BEGIN
    request.catalogVersion = kCatalog;
    RUNSLASH_GCC12_NO_FALSE_RESTRICT_END
    for (const ConfirmPurchaseData& line : lines) request.items.push_back({line.uid, line.num});
    return request;
}

// The first option in the wanted currency wins. An empty result means that no option had it, so
// the caller has to test for that.
std::string ZeroPriceGrant::PickProvider(const backend::StartPurchaseResult& start) {
    for (const auto& option : start.paymentOptions) {
        if (option.currency == kCurrency) return option.providerName;
    }
    return {};
}

// Merges when both id and rarity agree, because one item may be wanted in two rarities. Adding 3
// to a held line of 2 gives 5; the same id in another rarity gets a line of its own.
void ZeroPriceGrant::AddLine(std::vector<ConfirmPurchaseData>& lines, const ConfirmPurchaseData& line) {
    for (ConfirmPurchaseData& held : lines) {
        if (held.uid == line.uid && held.rarity == line.rarity) {
            held.num += line.num;
            return;
        }
    }
    lines.push_back(line);
}

// Takes one piece off the first line with this id. A line of 2 serves two instances and is erased
// with the second; a third gets nothing. If an id has lines in two rarities, the earlier line is
// used up first.
std::optional<int> ZeroPriceGrant::TakeLine(std::vector<ConfirmPurchaseData>& lines, const std::string& itemId) {
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (it->uid != itemId) continue;
        // Copied out first, because erasing the line makes the iterator invalid.
        const int rarity = it->rarity;
        if (--it->num < 1) lines.erase(it);
        return rarity;
    }
    return std::nullopt;
}

// Returns null when the table is not there or has no row for the item, so callers have to be ready
// for that. A new piece starts at upgrade 0 and level 1.
std::shared_ptr<EquipmentData> ZeroPriceGrant::MakeEquipment(const backend::ItemInstance& instance, int rarity) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEquipmentData(instance.itemId) : nullptr;
    if (row == nullptr) {
        engine::Log::Error("granted item {} has no equipment row", instance.itemId);
        return nullptr;
    }
    auto item = std::make_shared<EquipmentData>();
    item->SetData(*row);
    item->SetInstanceId(instance.itemInstanceId);
    item->SetRarity(static_cast<ItemData::Rarity>(rarity));
    item->SetUpgrade(0);
    item->SetUpgradeRarityByData();
    item->SetStat();
    item->SetLevel(1);
    item->SetEquipmentType(EnumOrFirst<EquipmentData::EquipmentType>(instance.itemClass));
    return item;
}

// TakeInstances handles every class not named here as equipment.
bool ZeroPriceGrant::IsSkillBookClass(const std::string& itemClass) {
    return itemClass == "MAINSKILL" || itemClass == "SUBSKILL1" || itemClass == "SUBSKILL2";
}

std::shared_ptr<SkillItemData> ZeroPriceGrant::MakeSkillBook(const backend::ItemInstance& instance, int rarity) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetSkillItemData(instance.itemId) : nullptr;
    if (row == nullptr) {
        engine::Log::Error("granted skill book {} has no row", instance.itemId);
        return nullptr;
    }
    auto book = std::make_shared<SkillItemData>();
    book->SetData(*row);
    book->SetInstanceId(instance.itemInstanceId);
    book->SetRarity(static_cast<ItemData::Rarity>(rarity));
    return book;
}

// Reports one gained piece to the four progress trackers under the same condition. The value is
// the base upgrade rarity of the given rarity, not the rarity itself. Without a player nothing is
// counted and the icons are not refreshed.
void ZeroPriceGrant::RaiseRarityCounters(int rarity) {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    const int value = static_cast<int>(EquipmentData::BaseUpgradeRarity(static_cast<ItemData::Rarity>(rarity)));
    constexpr int condition = static_cast<int>(AchievementData::ClearCondition::GETRARITYEQUIPMENT);
    player->UpdateAchievement(condition, value);
    player->UpdateMainQuestCount(condition, value);
    player->UpdateEventAchievement(condition, value);
    player->UpdateBingoAchievement(condition, value);
    PlayerInfoPopup::RefreshIcons();
}

// Handles the instances in order and returns one record for each that found a line. With one line
// of 1 and two instances of that id, the second is skipped: no item, no record and no madeOne
// call.
std::vector<ServerScriptManager::UpdateItemData> ZeroPriceGrant::TakeInstances(
    std::vector<ConfirmPurchaseData>& lines, const std::vector<backend::ItemInstance>& instances,
    const std::function<void()>& madeOne) {
    std::vector<ServerScriptManager::UpdateItemData> records;
    for (const backend::ItemInstance& instance : instances) {
        const std::optional<int> rarity = TakeLine(lines, instance.itemId);
        if (!rarity) continue;
        if (IsSkillBookClass(instance.itemClass)) {
            // A book without a row is not stored, yet its record and the madeOne call still
            // follow.
            if (auto book = MakeSkillBook(instance, *rarity)) LoginManager::skillItemDic.Set(instance.itemInstanceId, book);
        } else {
            RaiseRarityCounters(*rarity);
            LoginManager::AddEquipment(MakeEquipment(instance, *rarity));
        }
        records.push_back({instance.itemInstanceId, *rarity, 1, 0});
        if (madeOne) madeOne();
    }
    return records;
}

// Gives equipment that lacks its data a rarity from the lines. The dictionary itself is left as it
// is; the returned records name the instances to update.
std::vector<ServerScriptManager::UpdateItemData> ZeroPriceGrant::RepairItemsWithoutData(
    std::vector<ConfirmPurchaseData>& lines) {
    std::vector<ServerScriptManager::UpdateItemData> records;
    for (const auto& entry : LoginManager::lessDataEquipDic) {
        // Named locals, not a structured binding: clang before 16 cannot capture one in a lambda.
        const std::string& instanceId = entry.first;
        const auto& item = entry.second;
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const ConfirmPurchaseData& l) {
            // Used-up lines stay in the list at 0 here, unlike in TakeLine, so the amount has to
            // be tested as well.
            return l.uid == item->uid && l.num > 0;
        });
        if (line == lines.end()) continue;
        --line->num;
        RaiseRarityCounters(line->rarity);
        records.push_back({instanceId, line->rarity, 1, 0});
    }
    return records;
}

// Payment kinds other than jewel and gold take nothing here.
void ZeroPriceGrant::TakePrice(int payment, int price) {
    switch (static_cast<ShopData::Payment>(payment)) {
        case ShopData::Payment::JEWEL: LoginManager::UseJewel(price); break;
        case ShopData::Payment::GOLD: LoginManager::UseGold(price); break;
        default: break;
    }
}
