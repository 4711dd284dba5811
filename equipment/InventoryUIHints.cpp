// The inventory's hints, progress reports, the item moves of fusing and its floating messages.
#include "equipment/InventoryUI.h"

#include "client/TextPopup.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/EquipmentLevelData.h"
#include "data/EquipmentRarityData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "equipment/CharacterEquipObj.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/ReforgePopup.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

constexpr float kTextPopupSeconds = 1.5f;

}  // namespace

// Nothing is rejected here: an unknown slot or grade just leaves its part out, so the result is
// never empty. Slot 5 with HERO gives "ringUpgradeItemH", and slot 5 with any grade outside MYTH,
// LEGEND and HERO gives "ringUpgradeItem". UseUpgradeItem relies on the item count of the
// resulting key to turn such a request down.
std::string InventoryUI::UpgradeItemUid(int equipType, int rarity) {
    static constexpr const char* kWords[] = {"weapon", "armor", "glove", "boots", "ring", "necklace"};
    std::string uid = equipType >= 1 && equipType <= kSlots ? kWords[equipType - 1] : "";
    uid += "UpgradeItem";
    switch (static_cast<ItemData::Rarity>(rarity)) {
        case ItemData::Rarity::MYTH: uid += 'M'; break;
        case ItemData::Rarity::LEGEND: uid += 'L'; break;
        case ItemData::Rarity::HERO: uid += 'H'; break;
        default: break;
    }
    return uid;
}

bool InventoryUI::CheckSlotGreenDot(int equipType) {
    if (equipType < 1 || equipType > kSlots) return false;
    bool& flag = slotGreenDotOn[static_cast<std::size_t>(equipType - 1)];
    // Cleared before the early returns below, so an empty slot, a locked upgrade or missing tables
    // can't leave an old hint standing in slotGreenDotOn.
    flag = false;
    const Player* player = LoginManager::player.get();
    const auto item = player != nullptr ? player->GetEquip(equipType) : nullptr;
    if (item == nullptr || !ItemUpUnlocked() || DBManager::instance == nullptr) return false;
    const auto rarityRow = DBManager::instance->GetEquipmentRarityData(static_cast<int>(item->upgradeRarity));
    const auto cost = DBManager::instance->GetEquipmentLevelData(item->level);
    // The level cap comes from the row of the item's upgrade step, the price from the row of its
    // present level. An item already at maxLevel gets no hint, while holding exactly the gold and
    // stones asked for is enough.
    flag = rarityRow != nullptr && cost != nullptr && item->level < rarityRow->maxLevel && player->gold >= cost->gold &&
           player->GetUpgradeStone(equipType) >= cost->stone;
    CharacterEquipObj* view = characterEquipObjs[static_cast<std::size_t>(equipType - 1)];
    if (view != nullptr && view->invenItemInfoObj != nullptr) view->invenItemInfoObj->SetGreenDotOn(flag);
    return flag;
}

bool InventoryUI::CheckEquipGreenDot() {
    bool any = false;
    // The call stands left of the ||, so each slot's flag and dot are refreshed even after one has
    // answered true. With the operands swapped, the loop would stop updating at the first hit.
    for (int type = 1; type <= kSlots; ++type) any = CheckSlotGreenDot(type) || any;
    return any;
}

bool InventoryUI::CheckFuseGreenDot() const {
    return reforgePopup != nullptr && (!reforgePopup->useEquipList.empty() || !reforgePopup->useBundleList.empty());
}

bool InventoryUI::CheckRedDot() {
    const bool fuse = CheckFuseGreenDot();
    if (fuseRedDotObj != nullptr) fuseRedDotObj->SetActive(fuse);
    return fuse;
}

// Once a call with first set has found an upgradeable slot, upgradeableCheck mutes the equipment
// part for later calls without first, which then report only the fuse hint. The slot dots are
// still refreshed, because CheckEquipGreenDot runs before the flag is looked at.
bool InventoryUI::CheckGreenDot(bool first) {
    bool equip = CheckEquipGreenDot();
    if (LoginManager::upgradeableCheck && !first) {
        equip = false;
    } else if (first && equip) {
        LoginManager::upgradeableCheck = true;
    }
    // CheckRedDot goes first because it also switches fuseRedDotObj. Behind a true equip it would
    // be skipped and the dot would keep its old state.
    return CheckRedDot() || equip;
}

void InventoryUI::CheckEquipRarityAchievement() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    // Starts above END so that the first equipped item lowers it. It is reported only when all six
    // slots are filled, so the start value is never sent.
    int lowest = static_cast<int>(EquipmentData::UpgradeRarity::END) + 1;
    bool full = true;
    int levelSum = 0;
    std::array<int, 12> counts{};
    for (int type = 1; type <= kSlots; ++type) {
        const auto item = player->GetEquip(type);
        if (item == nullptr) {
            full = false;
            continue;
        }
        const int step = static_cast<int>(item->upgradeRarity);
        lowest = std::min(lowest, step);
        levelSum += item->level;
        // Cumulative counts: an item adds to each threshold up to its own step. With three items
        // at steps 3, 3 and 5, counts[0] to counts[2] become 3, counts[3] and counts[4] become 1,
        // and the rest stay 0.
        for (int k = 0; k < static_cast<int>(counts.size()); ++k) {
            if (step >= k + 1) ++counts[static_cast<std::size_t>(k)];
        }
    }
    if (full) {
        const int condition = static_cast<int>(AchievementData::ClearCondition::EQUIPRARITYSET);
        player->UpdateAchievement(condition, lowest);
        player->UpdateMainQuestCount(condition, lowest);
    }
    // EQUIPCOMMON to EQUIPMYTH1 follow one another in the condition list.
    const int first = static_cast<int>(EventAchievementData::ClearCondition::EQUIPCOMMON);
    // The index is added to the first condition, so the size of counts must match that run of
    // enumerators. These reports and the level sum go out even when slots are empty, unlike the
    // full set report above.
    for (int k = 0; k < static_cast<int>(counts.size()); ++k) player->UpdateEventAchievement(first + k, counts[static_cast<std::size_t>(k)]);
    player->UpdateEventAchievement(static_cast<int>(EventAchievementData::ClearCondition::EQUIPLEVELSUM), levelSum);
}

// Strictly lower only: against an equipped level of 20, a newLevel of 19 gives true and 20 gives
// false. An empty slot gives false.
bool InventoryUI::CheckEquipLessLevel(int type, int newLevel) const {
    const Player* player = LoginManager::player.get();
    const auto item = player != nullptr ? player->GetEquip(type) : nullptr;
    return item != nullptr && newLevel < item->level;
}

void InventoryUI::ReforgeItem(const std::shared_ptr<EquipmentData>& data) {
    if (data == nullptr) return;
    // Has to be read before the upgrade changes the item, since MoveEquipment needs the old step
    // to find the bundle the item is still filed in.
    const auto oldStep = data->upgradeRarity;
    // RarityUp is the fallback and runs only when Upgrade returns false.
    if (!data->Upgrade()) data->RarityUp();
    ItemBundle::MoveEquipment(rarityEquipmentDic, data, oldStep);
    // The caller may pass a different object from the one in equipDic. The owned record then takes
    // over the new values; when both are the same object there is nothing to copy.
    if (auto* owned = LoginManager::equipDic.Find(data->instanceId); owned != nullptr && owned->get() != data.get()) {
        (*owned)->SetData(*data);
    }
    const int slot = static_cast<int>(data->equipmentType);
    RefreshItem(slot);
    Player* player = LoginManager::player.get();
    const auto equipped = player != nullptr ? player->GetEquip(slot) : nullptr;
    if (equipped != nullptr && equipped->instanceId == data->instanceId) {
        const auto* owned = LoginManager::equipDic.Find(data->instanceId);
        // Prefers the record held by equipDic, so the player and the slot view share the owned
        // object; data is used only when the id isn't in equipDic.
        const auto record = owned != nullptr ? *owned : data;
        player->SetEquip(slot, record);
        if (slot >= 1 && slot <= kSlots && characterEquipObjs[slot - 1] != nullptr) characterEquipObjs[slot - 1]->SetEquipment(record);
    }
}

// Takes the item off the character if it is worn, then out of its bundle, then out of equipDic.
// With ignoreEquipDic set the last step is left out and the entry stays in equipDic.
void InventoryUI::RemoveItem(const std::shared_ptr<EquipmentData>& data, bool ignoreEquipDic) {
    if (data == nullptr) return;
    Player* player = LoginManager::player.get();
    const int slot = static_cast<int>(data->equipmentType);
    const auto equipped = player != nullptr ? player->GetEquip(slot) : nullptr;
    if (equipped != nullptr && equipped->instanceId == data->instanceId) {
        player->ChangeEquip(slot, data);
        if (slot >= 1 && slot <= kSlots && characterEquipObjs[slot - 1] != nullptr) characterEquipObjs[slot - 1]->SetEquipment(nullptr);
        SetStatLabel();
    }
    if (const auto* owned = LoginManager::equipDic.Find(data->instanceId)) {
        // The bundle is looked up by the uid and step of the owned record, not those of data, so
        // this must come before the entry is removed from equipDic. A missing entry or bundle is
        // only logged, and the removal goes on.
        if (ItemBundle* bundle = ItemBundle::Find(rarityEquipmentDic, (*owned)->uid, (*owned)->upgradeRarity)) {
            bundle->RemoveEquipment(*data);
        } else {
            engine::Log::Info("rarityEquipmentDic check");
        }
    } else {
        engine::Log::Info("equipDic check");
    }
    if (!ignoreEquipDic) LoginManager::equipDic.Remove(data->instanceId);
}

bool InventoryUI::UseUpgradeItem(int equipType, int rarity) {
    Player* player = LoginManager::player.get();
    const std::string uid = UpgradeItemUid(equipType, rarity);
    // Nothing is spent unless at least one is held; false tells the caller that no material was
    // taken.
    if (player == nullptr || player->GetItemNum(uid) < 1) return false;
    player->AddItem(uid, -1);
    return true;
}

void InventoryUI::AddFuseAllRemoveDic(const std::string& instanceId, const std::shared_ptr<EquipmentData>& equipment) {
    fuseAllRemoveDic.TryAdd(instanceId, equipment);
}

bool InventoryUI::RemoveFuseAllRemoveDic(const std::string& instanceId) { return fuseAllRemoveDic.Remove(instanceId); }

void InventoryUI::ShowTextPopup(const std::string& message) {
    lastTextPopup = message;
    // Without a textPopupRoot the message is placed under the screen's own root. textPopupList is
    // the pool handed over, the same list DisableAllTextPopup walks.
    TextPopup::ShowFromPool(textPopupList, textPopupRoot != nullptr ? textPopupRoot : Root(), message, {0, 0, 0},
                            {0, 100, 0}, kTextPopupSeconds);
}

void InventoryUI::DisableAllTextPopup() {
    for (TextPopup* popup : textPopupList) {
        // Only popups that are showing are ended; the entries stay in the list.
        if (popup != nullptr && popup->gameObject()->activeSelf()) popup->TweenEnd();
    }
}

void InventoryUI::OnServerError(const std::string& report) { engine::Log::Error("{}", report); }
