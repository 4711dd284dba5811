// Resuming the equipment work that an app stop cut off between the local change and the back end.
#include "data/EquipmentData.h"
#include "equipment/SkillItemData.h"
#include "equipment/InventoryUI.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

#include <vector>

void LoginManager::CheckChangeEquipment() {
    CheckFuseEquipment();
    CheckUpgradeEquipment();
    SavePlayerData();
}

void LoginManager::CheckFuseEquipment() {
    Player& p = *player;
    if (equipDic.Empty() || p.fuseDataDic.Empty()) return;
    std::vector<std::string> done;
    for (const auto& [id, entry] : p.fuseDataDic) {
        const auto* owned = equipDic.Find(id);
        if (owned != nullptr && static_cast<int>((*owned)->rarity) >= entry.rarity) done.push_back(id);
    }
    for (const auto& id : done) p.fuseDataDic.Remove(id);
    done.clear();
    for (const auto& [id, entry] : p.removeDataDic) {
        if (!equipDic.ContainsKey(id)) done.push_back(id);
    }
    for (const auto& id : done) p.removeDataDic.Remove(id);
    if ((!p.fuseDataDic.Empty() || !p.removeDataDic.Empty()) && ServerScriptManager::instance != nullptr) {
        ServerScriptManager::instance->DelayedReforgeAllEquipment(1);
    }
}

// A granted book whose data never reached the back end signs in with its row's rarity: it takes the
// pending rarity back and its data goes again, pending until the back end holds it.
void LoginManager::ResendSkillBookData() {
    std::vector<std::shared_ptr<SkillItemData>> books;
    for (const auto& [id, entry] : player->upgradeDataDic) {
        const auto* book = skillItemDic.Find(id);
        if (book == nullptr) continue;
        (*book)->SetRarity(static_cast<ItemData::Rarity>(entry.rarity));
        books.push_back(*book);
    }
    for (const auto& book : books) {
        SaveSkillBookCustomData(*book, [id = book->GetInstanceId()] {
            if (player != nullptr) player->upgradeDataDic.Remove(id);
        });
    }
}

void LoginManager::CheckUpgradeEquipment() {
    Player& p = *player;
    ResendSkillBookData();
    // Without the script runner the entries stay for the next sign-in.
    if ((equipDic.Empty() && lessDataEquipDic.Empty()) || p.upgradeDataDic.Empty() ||
        ServerScriptManager::instance == nullptr) {
        return;
    }
    std::vector<ServerScriptManager::UpdateItemData> records;
    std::vector<ServerScriptManager::UpdateItemData> repaired;
    std::vector<std::string> done;
    for (const auto& [id, entry] : p.upgradeDataDic) {
        const auto* owned = equipDic.Find(id);
        if (owned == nullptr) {
            // An item whose data never reached the back end is filed with the pending data.
            if (lessDataEquipDic.ContainsKey(id)) {
                repaired.push_back({id, entry.rarity, entry.level, entry.upgrade});
                records.push_back(repaired.back());
                done.push_back(id);
            }
            continue;
        }
        EquipmentData& item = **owned;
        item.rarity = static_cast<ItemData::Rarity>(entry.rarity);
        item.SetLevel(entry.level);
        item.upgrade = entry.upgrade;
        // As a fresh load derives them from the same values.
        item.SetUpgradeRarityByData();
        item.SetStat();
        records.push_back({id, entry.rarity, entry.level, entry.upgrade});
        done.push_back(id);
    }
    for (const auto& id : done) p.upgradeDataDic.Remove(id);
    CompleteRepairedItems(repaired);
    if (records.empty()) return;
    ServerScriptManager::instance->UpdateItemsCustomData(ServerScriptManager::CSType::checkUpgrade, records,
                                                         &LoginManager::UpdateItemListSuccess,
                                                         &LoginManager::UpdateItemListFail);
}

void LoginManager::UpdateItemListSuccess() {
    if (LobbyUI::instance != nullptr && InventoryUI::instance != nullptr) InventoryUI::instance->DelayedInitList();
}
