// The owned items at sign-in: the back end's inventory as equipment and skill books.
#include "backend/Types.h"
#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "engine/Log.h"
#include "equipment/SkillItemData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

const char* const kStartingSwords[] = {"sword1", "sword2", "sword3"};

const std::string* DataOf(const backend::ItemInstance& item, const char* key) {
    const auto it = item.customData.find(key);
    return it == item.customData.end() ? nullptr : &it->second;
}

}  // namespace

std::vector<std::string> LoginManager::LoadPlayerInventory(const std::vector<backend::ItemInstance>& items) {
    equipDic.Clear();
    lessDataEquipDic.Clear();
    if (items.empty()) return {std::begin(kStartingSwords), std::end(kStartingSwords)};

    const DBManager* store = DBManager::s_instance();
    for (const auto& item : items) {
        if (item.catalogVersion == "Post") {
            // Mail items come with the mail screen; they are neither equipment nor books.
            continue;
        }
        if (item.itemClass == "MAINSKILL" || item.itemClass == "SUBSKILL1" || item.itemClass == "SUBSKILL2") {
            const auto row = store == nullptr ? nullptr : store->GetSkillItemData(item.itemId);
            if (row == nullptr || skillItemDic.ContainsKey(item.itemInstanceId)) continue;
            auto book = std::make_shared<SkillItemData>();
            book->SetData(*row);
            book->instanceId = item.itemInstanceId;
            if (const auto* rarity = DataOf(item, "itemRarity")) {
                try {
                    book->rarity = static_cast<ItemData::Rarity>(Cell::ParseInt(*rarity));
                } catch (const std::exception& e) {
                    engine::Log::Warning("skill book {}: rarity '{}' unreadable", item.itemInstanceId, *rarity);
                }
            }
            skillItemDic.TryAdd(item.itemInstanceId, std::move(book));
            continue;
        }
        const auto row = store == nullptr ? nullptr : store->GetEquipmentData(item.itemId);
        if (row == nullptr) continue;
        auto equipment = std::make_shared<EquipmentData>();
        equipment->SetData(*row);
        equipment->instanceId = item.itemInstanceId;
        equipment->equipmentType = static_cast<EquipmentData::EquipmentType>(
            std::max(0, EnumValue<EquipmentData::EquipmentType>(item.itemClass)));
        const auto* rarity = DataOf(item, "itemRarity");
        const auto* upgrade = DataOf(item, "itemUpgrade");
        const auto* level = DataOf(item, "itemLevel");
        bool complete = rarity != nullptr && upgrade != nullptr && level != nullptr;
        if (complete) {
            try {
                equipment->rarity = static_cast<ItemData::Rarity>(Cell::ParseInt(*rarity));
                equipment->upgrade = Cell::ParseInt(*upgrade);
                equipment->SetUpgradeRarityByData();
                equipment->SetStat();
                equipment->SetLevel(Cell::ParseInt(*level));
            } catch (const std::exception& e) {
                engine::Log::Warning("equipment {}: item data unreadable: {}", item.itemInstanceId, e.what());
                complete = false;
            }
        }
        (complete ? equipDic : lessDataEquipDic).Set(item.itemInstanceId, std::move(equipment));
    }

    // An account that owns enough equipment, or has passed the equipment tutorial, needs nothing.
    bool tutorialDone = false;
    if (player != nullptr) {
        const auto* unlockItem = player->tutorialClearDic.Find("unlockItem");
        tutorialDone = unlockItem != nullptr && unlockItem->clear;
    }
    if (equipDic.Count() > 2 || tutorialDone) {
        soltInventory = true;
        soltSkillInventory = true;
        return {};
    }
    std::vector<std::string> missing;
    for (const char* sword : kStartingSwords) {
        const bool owned = std::any_of(equipDic.begin(), equipDic.end(), [&](const auto& entry) {
            return entry.second->uid == sword;
        });
        if (!owned) missing.emplace_back(sword);
    }
    return missing;
}
