/*
 * Builds the reward lists of a claim, where index i of all four lists describes one line. Single
 * lines go in through Add, which keeps the lists the same length, and Append joins whole sets in
 * the same order. Boxes are resolved into equipment while the lines are built, so no box line
 * comes out of DrawFromBox or AddItem.
 */
#include "events/GrantLines.h"

#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "shop/RandomBoxCatalogData.h"
#include "shop/RandomBoxData.h"

#include <algorithm>

void GrantLines::Add(ItemData::ItemType type, const std::string& uid, int count, ItemData::Rarity rarity) {
    types.push_back(type);
    uids.push_back(uid);
    counts.push_back(count);
    rarities.push_back(rarity);
}

bool GrantLines::DrawFromBox(const std::string& box) {
    const DBManager* store = DBManager::instance;
    const auto boxRow = store != nullptr ? store->GetRandomBoxData(box) : nullptr;
    if (boxRow == nullptr || boxRow->randomCatalog.empty()) return false;
    const auto picked = store->GetRandomBoxCatalogData_Probability(boxRow->randomCatalog.front());
    if (picked == nullptr) return false;
    // The weights are prepared on a copy, which leaves the row handed out by the store unchanged.
    RandomBoxCatalogData draw(*picked);
    draw.SetRarityProbability();
    Add(ItemData::ItemType::EQUIPMENT, draw.itemUid, 1, static_cast<ItemData::Rarity>(draw.GetRandomRarity()));
    ++drawn;
    return true;
}

bool GrantLines::AddItem(const std::string& uid, int count) {
    const DBManager* store = DBManager::instance;
    const auto row = store != nullptr ? store->GetInvenItemData(uid) : nullptr;
    if (row == nullptr) return false;
    // The count is not used for a box; a caller that wants several opened calls DrawFromBox once
    // for each, as RewardLines does.
    if (row->itemType == ItemData::ItemType::RANDOMBOX) return DrawFromBox(uid);
    Add(row->itemType, uid, count, row->rarity);
    return true;
}

void GrantLines::Append(const GrantLines& other) {
    types.insert(types.end(), other.types.begin(), other.types.end());
    uids.insert(uids.end(), other.uids.begin(), other.uids.end());
    counts.insert(counts.end(), other.counts.begin(), other.counts.end());
    rarities.insert(rarities.end(), other.rarities.begin(), other.rarities.end());
    drawn += other.drawn;
}

bool GrantLines::MakesEquipment() const {
    // Looks at the types and not at drawn, because equipment added directly through Add does not
    // raise drawn.
    return std::find(types.begin(), types.end(), ItemData::ItemType::EQUIPMENT) != types.end();
}
