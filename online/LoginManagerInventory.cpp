// The owned items at sign-in: the back end's inventory as equipment, skill books and mail.
#include "backend/Client.h"
#include "backend/Types.h"
#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "engine/Log.h"
#include "equipment/SkillItemData.h"
#include "events/InvenPostData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Sorts the back end's item list into mail, skill books and equipment, then works out which
// starting swords the account still lacks. Equipment whose custom data is missing or unreadable is
// held apart from the usable items, where the upgrade check can find it and finish it from pending
// records. Mail gets its contents later, when the catalog reply arrives, so the mail list must be
// filled before that request goes out. The last method sends a skill book's rarity and options the
// other way, to the back end.
const char* const kStartingSwords[] = {"sword1", "sword2", "sword3"};

// Null means the key is absent, which differs from a present but empty value. The pointer refers
// into the item's own map, so it must not outlive the item.
const std::string* DataOf(const backend::ItemInstance& item, const char* key) {
    const auto it = item.customData.find(key);
    return it == item.customData.end() ? nullptr : &it->second;
}

}  // namespace

// Returns the uids of the starting swords to be granted, empty when none are needed. With reload
// set, an item without a data row can still be taken, and the mail catalog is not requested.
std::vector<std::string> LoginManager::LoadPlayerInventory(const std::vector<backend::ItemInstance>& items,
                                                           bool reload) {
    equipDic.Clear();
    lessDataEquipDic.Clear();
    invenPostList.Clear();
    // An empty inventory is answered before the tutorial check, so all three swords come back and
    // the two inventory flags stay as they were.
    if (items.empty()) return {std::begin(kStartingSwords), std::end(kStartingSwords)};

    const DBManager* store = DBManager::s_instance();
    for (const auto& item : items) {
        if (item.catalogVersion == "Post") {
            if (item.customData.count("Body") == 0) continue;
            auto mail = std::make_shared<InvenPostData>();
            mail->instanceId = item.itemInstanceId;
            mail->itemId = item.itemId;
            mail->customData = item.customData;
            mail->SetEquipInfo();
            invenPostList.Set(item.itemInstanceId, std::move(mail));
            continue;
        }
        if (item.itemClass == "MAINSKILL" || item.itemClass == "SUBSKILL1" || item.itemClass == "SUBSKILL2") {
            const auto row = store == nullptr ? nullptr : store->GetSkillItemData(item.itemId);
            // The book dictionary is not cleared above, so a book already held keeps its object
            // and any rarity set on it since.
            if (row == nullptr || skillItemDic.ContainsKey(item.itemInstanceId)) continue;
            auto book = std::make_shared<SkillItemData>();
            book->SetData(*row);
            book->instanceId = item.itemInstanceId;
            if (const auto* rarity = DataOf(item, "itemRarity")) {
                // An unreadable value costs only that value: the book keeps the rarity from its
                // row and is still filed.
                try {
                    book->rarity = static_cast<ItemData::Rarity>(Cell::ParseInt(*rarity));
                } catch (const std::exception& e) {
                    engine::Log::Warning("skill book {}: rarity '{}' unreadable", item.itemInstanceId, *rarity);
                }
            }
            if (const auto* options = DataOf(item, "additionalOption")) {
                try {
                    book->SetAdditionalOption(*options);
                } catch (const std::exception& e) {
                    engine::Log::Warning("skill book {}: options '{}' unreadable", item.itemInstanceId, *options);
                }
            }
            skillItemDic.TryAdd(item.itemInstanceId, std::move(book));
            continue;
        }
        const auto* rarity = DataOf(item, "itemRarity");
        const auto* upgrade = DataOf(item, "itemUpgrade");
        const auto* level = DataOf(item, "itemLevel");
        // All three values must be present; one missing key is enough to send the item to the
        // less-data dictionary.
        bool complete = rarity != nullptr && upgrade != nullptr && level != nullptr;
        const auto row = store == nullptr ? nullptr : store->GetEquipmentData(item.itemId);
        // A reload takes an item with its data whole even when this build has no row for it.
        if (row == nullptr && !(reload && complete)) continue;
        auto equipment = std::make_shared<EquipmentData>();
        if (row != nullptr) equipment->SetData(*row);
        else equipment->uid = item.itemId;
        equipment->instanceId = item.itemInstanceId;
        // A negative lookup result is raised to 0, so the cast never receives a negative type.
        equipment->equipmentType = static_cast<EquipmentData::EquipmentType>(
            std::max(0, EnumValue<EquipmentData::EquipmentType>(item.itemClass)));
        if (complete) {
            try {
                equipment->rarity = static_cast<ItemData::Rarity>(Cell::ParseInt(*rarity));
                equipment->upgrade = Cell::ParseInt(*upgrade);
                equipment->SetUpgradeRarityByData();
                equipment->SetStat();
                equipment->SetLevel(Cell::ParseInt(*level));
            } catch (const std::exception& e) {
                engine::Log::Warning("equipment {}: item data unreadable: {}", item.itemInstanceId, e.what());
                // Parsing can stop halfway: with rarity "3" and level "x", the rarity is already
                // set when the level throws. Clearing the flag keeps such an item out of the
                // equipment dictionary.
                complete = false;
            }
        }
        // An item without a row was let through only for its custom data, so once that fails to
        // parse there is nothing left to build it from.
        if (!complete && row == nullptr) continue;
        (complete ? equipDic : lessDataEquipDic).Set(item.itemInstanceId, std::move(equipment));
    }
    if (!reload && invenPostList.Count() > 0) GetInvenPost();

    // An account that owns enough equipment, or has passed the equipment tutorial, needs nothing.
    bool tutorialDone = false;
    if (player != nullptr) {
        const auto* unlockItem = player->tutorialClearDic.Find("unlockItem");
        tutorialDone = unlockItem != nullptr && unlockItem->clear;
    }
    // More than two means three or more items with readable data; those held in the less-data
    // dictionary do not count.
    if (equipDic.Count() > 2 || tutorialDone) {
        soltInventory = true;
        soltSkillInventory = true;
        return {};
    }
    std::vector<std::string> missing;
    // Compares by uid, since instance ids differ per copy. Owning sword1 and sword3 returns just
    // sword2.
    for (const char* sword : kStartingSwords) {
        const bool owned = std::any_of(equipDic.begin(), equipDic.end(), [&](const auto& entry) {
            return entry.second->uid == sword;
        });
        if (!owned) missing.emplace_back(sword);
    }
    return missing;
}

// Both catalog stores are emptied even when there is no mail to fill, so entries from an earlier
// request do not linger.
void LoginManager::GetInvenPost() {
    PostCatalogItem.Clear();
    PostCatalogContainer.clear();
    if (invenPostList.Count() == 0 || client == nullptr) return;
    client->GetCatalogItems(
        "Post",
        [](const std::vector<backend::CatalogItem>& catalog) {
            for (const backend::CatalogItem& entry : catalog) {
                // The reply is only borrowed by the callback, so each entry is copied into shared
                // ownership before it is stored.
                auto held = std::make_shared<backend::CatalogItem>(entry);
                if (entry.container) PostCatalogContainer.push_back(std::move(held));
                else PostCatalogItem.TryAdd(entry.itemId, std::move(held));
            }
            static const std::map<std::string, std::string> kCurrencyIds{{"GD", "gold"}, {"JW", "jewel"}, {"ST", "stamina"}};
            // This walks the mail list as it stands when the reply arrives. Matching is by item
            // id, so two mails of the same item each receive the contents.
            for (const auto& [instanceId, mail] : invenPostList) {
                for (const auto& container : PostCatalogContainer) {
                    if (container->itemId != mail->itemId) continue;
                    for (const std::string& id : container->container->items) mail->AddItemId(id);
                    for (const auto& [code, amount] : container->container->virtualCurrencies) {
                        const auto id = kCurrencyIds.find(code);
                        // Unknown codes and zero amounts add nothing. A container with 500 GD and
                        // 0 JW gives the mail only gold 500.
                        if (id == kCurrencyIds.end() || amount == 0) continue;
                        mail->AddItemId(id->second, static_cast<int>(amount));
                    }
                }
            }
        },
        OnServerError);
}

void LoginManager::SaveSkillBookCustomData(const SkillItemData& skillBook, const Action& successAction,
                                           const Action& failAction) {
    // Without a client neither callback runs, so a resent book's pending entry stays in place for
    // another try.
    if (client == nullptr) return;
    backend::ExecuteScriptRequest request;
    request.functionName = "skillBookCustomDataUpdate";
    // Each inner pair starts with a string, so the JSON library builds an object rather than an
    // array of arrays.
    request.functionParameter = nlohmann::ordered_json{{"itemRarity", static_cast<int>(skillBook.GetRarity())},
                                                       {"additionalOption", skillBook.GetAdditionalOptionString()},
                                                       {"ItemInstanceId", skillBook.GetInstanceId()}}
                                    .dump();
    request.generatePlayStreamEvent = true;
    client->ExecuteCloudScript(
        request,
        [successAction](const backend::ExecuteScriptResult&) {
            if (successAction) successAction();
        },
        [failAction](const backend::ErrorReport& error) {
            OnServerError(error);
            if (failAction) failAction();
        });
}

