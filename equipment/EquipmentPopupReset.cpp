// The equipment popup's reset (level-down and down-grade) and its own transfer.
#include "equipment/EquipmentPopup.h"

#include "data/DBManager.h"
#include "data/EquipmentLevelData.h"
#include "data/EquipmentRarityData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/GameObject.h"
#include "equipment/CharacterEquipObj.h"
#include "equipment/InventoryUI.h"
#include "equipment/ResetCheckPopup.h"
#include "equipment/TransferPopup.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

namespace {

// Callers test the result for null and fall back to an empty icon name or rarity NONE, so an
// absent database costs a refund line its picture but not the refund.
std::shared_ptr<InvenItemData> ItemRow(const std::string& uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
}

GetItemPopup* ItemsReceivedPopup() { return LobbyUI::instance != nullptr ? LobbyUI::instance->getItemPopup : nullptr; }

}  // namespace

// Level 4 adds rows 3, 2 and 1, because each row holds the price of leaving its level. Level 1 or
// lower never enters the loop and gives {0, 0}. A level without a row adds nothing, and the sum
// goes on with the rows below it.
std::pair<int, int> EquipmentPopup::LevelCost(int level) {
    int gold = 0;
    int stone = 0;
    for (int k = level - 1; k >= 1; --k) {
        const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEquipmentLevelData(k) : nullptr;
        if (row == nullptr) continue;
        gold += row->gold;
        stone += row->stone;
    }
    return {gold, stone};
}

// Slots count from 1 and the table from 0, so slot 3 reads index 2, "gloveUp". Slot 0 or 7 fails
// the range test and gives an empty string instead of reading outside the table.
std::string EquipmentPopup::StoneItemUid(int equipType) {
    static constexpr const char* kStones[] = {"weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp"};
    return equipType >= 1 && equipType <= 6 ? kStones[equipType - 1] : "";
}

// The level decides which reset is offered first: an item at level 5 opens on the level-down even
// when it is also upgraded, and one at level 1 with upgrade 2 opens on the down-grade. SetData has
// to come before either choice, which works on the item handed over there.
void EquipmentPopup::ResetButtonClick() {
    if (equipData == nullptr) return;
    if (equipLevel <= 1 && equipData->upgrade <= 0) {
        Toast("message_equipment_notUpgrade");
        return;
    }
    if (resetCheckPopup == nullptr) return;
    resetCheckPopup->SetData(equipData);
    if (equipLevel > 1) {
        resetCheckPopup->LevelDownButtonClick();
    } else {
        resetCheckPopup->DownGradeButtonClick();
    }
    resetCheckPopup->UIOn();
}

// The lists run in parallel: entry i of uids, counts and rarities describes one refund line. An
// empty rarities list is passed on as null. With held set, the confirm button does not come on by
// itself and waits for the server's answer.
void EquipmentPopup::ShowRefund(const std::string& titleCode, bool held, const std::vector<std::string>& uids,
                                const std::vector<int>& counts, const std::vector<ItemData::Rarity>& rarities) {
    GetItemPopup* popup = ItemsReceivedPopup();
    if (popup == nullptr) return;
    std::vector<std::string> icons;
    for (const std::string& uid : uids) {
        const auto row = ItemRow(uid);
        // An item without a row still pushes an entry, or the icons after it would slide onto the
        // wrong counts.
        icons.push_back(row != nullptr ? row->iconName : "");
    }
    popup->SetPopup(MultiString::Text(titleCode), icons, counts, rarities.empty() ? nullptr : &rarities, nullptr, {});
    popup->UIOn();
    popup->confirmButtonAutoOn = !held;
    popup->ShowEffect();
}

// The reset is applied locally at once and uploaded afterwards by AfterReset. Both amounts are
// taken as given and not worked out again here, so the caller must pass the sums that belong to
// the item's level before the reset.
void EquipmentPopup::LevelDown(int levelDownGold, int resetStone) {
    Player* player = LoginManager::player.get();
    if (equipData == nullptr || player == nullptr) return;
    EquipmentData& item = *equipData;
    const int slot = static_cast<int>(item.equipmentType);
    item.ResetLevel();
    player->GetUpgradeStone(slot, resetStone);
    LoginManager::AddGold(levelDownGold);
    equipLevel = 1;
    // Raised before the upload starts; ResetEquipdataSuccess and ResetEquipdataFail both lower it
    // again.
    if (inventoryUI != nullptr) inventoryUI->ShowBlock(true);
    resetGold = levelDownGold;
    const auto rarityOf = [](const std::string& uid) {
        const auto row = ItemRow(uid);
        return row != nullptr ? row->rarity : ItemData::Rarity::NONE;
    };
    const std::vector<std::string> uids{"gold", StoneItemUid(slot)};
    AfterReset(static_cast<int>(ServerScriptManager::CSType::downLevel), false);
    // Gold and stones are both listed here even when one of them is 0, unlike in DownGrade.
    ShowRefund("word_levelDown", true, uids, {levelDownGold, resetStone}, {rarityOf("gold"), rarityOf("weaponUp")});
}

// Takes back level and upgrade together and returns materials, gold and stones. Like LevelDown it
// changes the profile first and uploads second.
void EquipmentPopup::DownGrade(int upItem, int downGradeGold, int resetStone) {
    Player* player = LoginManager::player.get();
    if (equipData == nullptr || player == nullptr) return;
    EquipmentData& item = *equipData;
    const int slot = static_cast<int>(item.equipmentType);
    // Taken before the resets, so the returned material follows the rarity the item came in with,
    // whatever the resets change in the record.
    const std::string material = InventoryUI::UpgradeItemUid(slot, static_cast<int>(item.rarity));
    item.ResetLevel();
    item.ResetUpgrade();
    // Runs after both resets, so that it works on the lowered level and upgrade and not on the old
    // ones.
    item.SetStat();
    player->GetUpgradeStone(slot, resetStone);
    LoginManager::AddGold(downGradeGold);
    equipLevel = 1;
    if (inventoryUI != nullptr) inventoryUI->ShowBlock(true);
    resetGold = downGradeGold;
    player->AddItem(material, upItem);
    // The material line is listed in every case, gold and stones only above 0, and the three lists
    // must grow together. Two materials, no gold and 30 stones for slot 2 give the uids {material,
    // "armorUp"} and the counts {2, 30}.
    std::vector<std::string> uids{material};
    std::vector<int> counts{upItem};
    const auto materialRow = ItemRow(material);
    std::vector<ItemData::Rarity> rarities{materialRow != nullptr ? materialRow->rarity : ItemData::Rarity::NONE};
    const auto stoneRow = ItemRow("weaponUp");
    if (downGradeGold > 0) {
        const auto goldRow = ItemRow("gold");
        uids.push_back("gold");
        counts.push_back(downGradeGold);
        rarities.push_back(goldRow != nullptr ? goldRow->rarity : ItemData::Rarity::NONE);
    }
    if (resetStone > 0) {
        uids.push_back(StoneItemUid(slot));
        counts.push_back(resetStone);
        rarities.push_back(stoneRow != nullptr ? stoneRow->rarity : ItemData::Rarity::NONE);
    }
    AfterReset(static_cast<int>(ServerScriptManager::CSType::downGrade), true);
    ShowRefund("word_downGrade", true, uids, counts, rarities);
}

// The upload of a reset item and the redraws, pending record and saves that follow it.
void EquipmentPopup::AfterReset(int csType, bool regroup) {
    // The local copy keeps the record alive and unchanged as a reference while SetInfo and the
    // redraws below may reassign equipData. Neither the item nor the player is tested here:
    // LevelDown and DownGrade return early when one is null, and a new caller has to do the same.
    const std::shared_ptr<EquipmentData> item = equipData;
    Player* player = LoginManager::player.get();
    if (ServerScriptManager::instance != nullptr) {
        // The answer can come after the popup is gone, when a captured this would dangle. The
        // handle then yields null, and a successful upload still saves the player data.
        const engine::Handle<EquipmentPopup> self(this);
        ServerScriptManager::instance->SaveEquipmentCustomData(
            static_cast<ServerScriptManager::CSType>(csType), *item,
            engine::Action([self] {
                if (EquipmentPopup* popup = self.Get()) popup->ResetEquipdataSuccess();
                else if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
            }),
            engine::Action([self] {
                if (EquipmentPopup* popup = self.Get()) popup->ResetEquipdataFail();
            }));
    }
    if (resetCheckPopup != nullptr) resetCheckPopup->UIOff();
    SetInfo(item, equip);
    if (inventoryUI != nullptr) {
        inventoryUI->SetStatLabel();
        LoginManager::inventoryRefresh = true;
        // Asked for by DownGrade alone, as a level-down leaves the item's upgrade as it was. It
        // comes before Init, which then runs with the new grouping.
        if (regroup) inventoryUI->SetRarityDic();
        inventoryUI->Init();
        inventoryUI->RefreshUpgradeStone();
    }
    // Recorded ahead of the save, so that the save runs with the item already pending.
    // ResetEquipdataFail relies on this record in place of undoing the reset.
    player->AddUpgradeItemList(*item);
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
    if (!LoginManager::upgradeableCheck && LobbyUI::instance != nullptr) LobbyUI::instance->CheckInvenGreenDot(false);
}

// Gold, stones and material were credited before the upload, so nothing is added here; adding them
// again would pay the refund twice. What is left is to redraw, save, and release the block and the
// held refund popup.
void EquipmentPopup::ResetEquipdataSuccess() {
    if (LobbyUI::instance != nullptr) LobbyUI::instance->SetPlayerInfo();
    const std::shared_ptr<EquipmentData> item = equipData;
    if (item != nullptr) SetInfo(item, equip);
    resetGold = 0;
    if (inventoryUI != nullptr && item != nullptr) inventoryUI->CheckSlotGreenDot(static_cast<int>(item->equipmentType));
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
    if (inventoryUI != nullptr) {
        inventoryUI->SortItem(0);
        const int slot = item != nullptr ? static_cast<int>(item->equipmentType) : 0;
        // Slots count from 1 and characterEquipObjs from 0. Slot 0, used when no item is set, is
        // kept out by the range test and would otherwise index -1.
        if (equip && slot >= 1 && slot <= InventoryUI::kSlots && inventoryUI->characterEquipObjs[slot - 1] != nullptr) {
            inventoryUI->characterEquipObjs[slot - 1]->SetEquipment(item);
        }
    }
    if (inventoryUI != nullptr) inventoryUI->ShowBlock(false);
    // ShowRefund was called with held set, so this is where the player gets the means to close the
    // refund list.
    if (GetItemPopup* popup = ItemsReceivedPopup(); popup != nullptr && popup->confirmButtonObj != nullptr) {
        popup->confirmButtonObj->SetActive(true);
    }
}

// The local change stays and the pending record sends it again; the refund popup gets its
// confirm button so that it can be closed.
void EquipmentPopup::ResetEquipdataFail() {
    if (inventoryUI != nullptr) inventoryUI->ShowBlock(false);
    if (resetCheckPopup != nullptr) resetCheckPopup->UIOff();
    if (GetItemPopup* popup = ItemsReceivedPopup(); popup != nullptr && popup->confirmButtonObj != nullptr) {
        popup->confirmButtonObj->SetActive(true);
    }
}

// Here the shown item is the source, and the target is left to the transfer popup. Transfer works
// the other way round, with the shown item as the target.
void EquipmentPopup::TransferButtonClick() {
    if (equipData == nullptr) return;
    if (equipLevel <= 1 && equipData->upgrade <= 0) {
        Toast("message_equipment_notUpgrade");
        return;
    }
    if (inventoryUI == nullptr || inventoryUI->transferPopup == nullptr) return;
    inventoryUI->transferPopup->SetMainEquipment(equipData->instanceId);
    inventoryUI->transferPopup->UIOn();
}

// Unlike the resets, this leaves the profile alone until the server has accepted. The computed
// outcome is kept in the popup's fields and also captured for the callback.
void EquipmentPopup::Transfer() {
    const Player* player = LoginManager::player.get();
    if (equipData == nullptr || player == nullptr) return;
    // The equipped entry serves only for its id; the record used as the source is the one equipDic
    // holds under that id.
    const auto equipped = player->GetEquip(static_cast<int>(equipData->equipmentType));
    const auto* source = equipped != nullptr ? LoginManager::equipDic.Find(equipped->instanceId) : nullptr;
    // Onto the equipped item itself one record would be both source and target.
    if (source == nullptr || (*source)->instanceId == equipData->instanceId) return;
    mainEquipmentData = *source;
    targetEquipmentData = equipData;
    const TransferPopup::Result result = TransferPopup::Compute(*mainEquipmentData, *targetEquipmentData);
    mainUpgrade_After = result.mainUpgrade;
    targetLevel_After = result.targetLevel;
    targetUpgrade_After = result.targetUpgrade;
    remainGold = result.remainGold;
    remainStone = result.remainStone;
    remainStoneType = mainEquipmentData->equipmentType;
    if (ServerScriptManager::instance == nullptr) return;
    if (inventoryUI != nullptr) inventoryUI->ShowBlock(true);
    const engine::Handle<EquipmentPopup> self(this);
    // Ids, result and stone type are captured by value, so that gold, stones and both records are
    // brought up to date even when the popup no longer exists.
    const std::string mainId = mainEquipmentData->instanceId;
    const std::string targetId = targetEquipmentData->instanceId;
    const int stoneType = static_cast<int>(remainStoneType);
    ServerScriptManager::instance->TransferEquipment(
        *mainEquipmentData, *targetEquipmentData, mainUpgrade_After, targetLevel_After, targetUpgrade_After,
        engine::Action([self, result, mainId, targetId, stoneType] {
            if (Player* owner = LoginManager::player.get()) owner->GetUpgradeStone(stoneType, result.remainStone);
            LoginManager::AddGold(result.remainGold);
            // Must precede TransferSuccess, which looks the target up in equipDic and equips what
            // it finds.
            TransferPopup::ApplyTransfer(mainId, targetId, result);
            if (EquipmentPopup* popup = self.Get()) {
                popup->TransferSuccess();
            } else if (LoginManager::instance != nullptr) {
                LoginManager::instance->DelayedSavePlayerDataCheck();
            }
        }),
        engine::Action([self] {
            if (EquipmentPopup* popup = self.Get()) popup->TransferFail();
        }));
}

// The profile and the owned records have followed the server already; the target takes the
// source's place in the slot and the screens are redrawn.
void EquipmentPopup::TransferSuccess() {
    // Looked up again by id, so that the popup goes on with the record equipDic holds now. If it
    // is no longer there, nothing is equipped but the redraws still run.
    const auto* target = targetEquipmentData != nullptr ? LoginManager::equipDic.Find(targetEquipmentData->instanceId) : nullptr;
    if (target != nullptr) {
        // Equip takes no argument and acts on the popup's current item, so the target has to be
        // put there first.
        equipData = *target;
        Equip();
    }
    if (inventoryUI != nullptr) {
        inventoryUI->RefreshUpgradeStone();
        inventoryUI->SortItem(0);
        // The stone type is the source's slot, and the target shares it because Transfer picked
        // the source from the target's own slot.
        const int slot = static_cast<int>(remainStoneType);
        if (slot >= 1 && slot <= InventoryUI::kSlots && inventoryUI->characterEquipObjs[slot - 1] != nullptr) {
            inventoryUI->characterEquipObjs[slot - 1]->Refresh();
        }
    }
    if (inventoryUI != nullptr) inventoryUI->ShowBlock(false);
    if (LoginManager::instance != nullptr) LoginManager::instance->DelayedSavePlayerDataCheck();
    // With nothing left over, no popup opens. A remainder of 500 gold and 0 stones lists gold
    // alone. The list is not held, since the server has already answered.
    if (remainGold > 0 || remainStone > 0) {
        std::vector<std::string> uids;
        std::vector<int> counts;
        if (remainGold > 0) {
            uids.push_back("gold");
            counts.push_back(remainGold);
        }
        if (remainStone > 0) {
            uids.push_back(StoneItemUid(static_cast<int>(remainStoneType)));
            counts.push_back(remainStone);
        }
        ShowRefund("word_get", false, uids, counts, {});
    }
}

// Nothing needs undoing: before the success callback Transfer has written only to the popup's own
// fields.
void EquipmentPopup::TransferFail() {
    if (inventoryUI != nullptr) inventoryUI->ShowBlock(false);
}
