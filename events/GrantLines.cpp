#include "events/GrantLines.h"

#include "data/DBManager.h"
#include "shop/RandomBoxCatalogData.h"
#include "shop/RandomBoxData.h"

#include <algorithm>

void GrantLines::Add(ItemData::ItemType type, const std::string& uid, int count, ItemData::Rarity rarity) {
    types.push_back(type);
    uids.push_back(uid);
    counts.push_back(count);
    rarities.push_back(rarity);
}

void GrantLines::DrawFromBox(const std::string& box) {
    const DBManager* store = DBManager::instance;
    const auto boxRow = store != nullptr ? store->GetRandomBoxData(box) : nullptr;
    if (boxRow == nullptr || boxRow->randomCatalog.empty()) return;
    const auto picked = store->GetRandomBoxCatalogData_Probability(boxRow->randomCatalog.front());
    if (picked == nullptr) return;
    RandomBoxCatalogData draw(*picked);
    draw.SetRarityProbability();
    Add(ItemData::ItemType::EQUIPMENT, draw.itemUid, 1, static_cast<ItemData::Rarity>(draw.GetRandomRarity()));
    ++drawn;
}

bool GrantLines::MakesEquipment() const {
    return std::find(types.begin(), types.end(), ItemData::ItemType::EQUIPMENT) != types.end();
}
