#include "modes/TournamentRewardData.h"

#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "shop/RandomBoxCatalogData.h"
#include "shop/RandomBoxData.h"

namespace {

using Type = ItemData::ItemType;

bool KeepsRarity(Type type, bool tierClaim) {
    switch (type) {
        case Type::MATERIAL:
        case Type::MONEY:
        case Type::CONSUMABLE: return true;
        case Type::PROFILEICON:
        case Type::PROFILEFRAME: return tierClaim;
        default: return false;
    }
}

bool DrawFromBox(const DBManager& store, const std::string& box, TournamentRewardLines& lines) {
    const auto boxRow = store.GetRandomBoxData(box);
    if (boxRow == nullptr || boxRow->randomCatalog.empty()) return false;
    const auto picked = store.GetRandomBoxCatalogData_Probability(boxRow->randomCatalog.front());
    if (picked == nullptr) return false;
    RandomBoxCatalogData draw(*picked);
    draw.SetRarityProbability();
    lines.Add(Type::EQUIPMENT, draw.itemUid, 1, static_cast<ItemData::Rarity>(draw.GetRandomRarity()));
    return true;
}

}  // namespace

void TournamentRewardLines::Add(ItemData::ItemType type, const std::string& uid, int count, ItemData::Rarity rarity) {
    types.push_back(type);
    uids.push_back(uid);
    counts.push_back(count);
    rarities.push_back(rarity);
}

void TournamentRewardData::SetReward() {
    rewardUid = Cell::Split(rewardUidString);
    rewardQuantity = Cell::SplitInts(rewardQuantityString);
}

void TournamentRewardData::AddLines(TournamentRewardLines& lines, bool tierClaim) const {
    const DBManager* store = DBManager::instance;
    if (store == nullptr) return;
    // A count missing from a short count list pays nothing for its item.
    for (std::size_t i = 0; i < rewardUid.size() && i < rewardQuantity.size(); ++i) {
        const auto item = store->GetInvenItemData(rewardUid[i]);
        if (item == nullptr) continue;
        const int count = rewardQuantity[i];
        if (item->itemType == Type::RANDOMBOX) {
            for (int n = 0; n < count; ++n) {
                if (DrawFromBox(*store, rewardUid[i], lines)) ++lines.drawn;
            }
            continue;
        }
        const auto rarity = KeepsRarity(item->itemType, tierClaim) ? item->rarity : ItemData::Rarity::NONE;
        lines.Add(item->itemType, rewardUid[i], count, rarity);
    }
}
