/*
 * Turns a reward row's two text lists into granted lines. SetReward splits the texts and must run
 * before AddLines, which pairs the lists by index and looks each item up in the store; an unknown
 * item is skipped without shifting the others.
 */
#include "modes/TournamentRewardData.h"

#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"

namespace {

using Type = ItemData::ItemType;

bool KeepsRarity(Type type, bool tierClaim) {
    switch (type) {
        case Type::MATERIAL:
        case Type::MONEY:
        case Type::CONSUMABLE: return true;
        // Outside a tier claim these two are granted with rarity NONE.
        case Type::PROFILEICON:
        case Type::PROFILEFRAME: return tierClaim;
        default: return false;
    }
}

}  // namespace

void TournamentRewardData::SetReward() {
    rewardUid = Cell::Split(rewardUidString);
    rewardQuantity = Cell::SplitInts(rewardQuantityString);
}

void TournamentRewardData::AddLines(GrantLines& lines, bool tierClaim) const {
    const DBManager* store = DBManager::instance;
    if (store == nullptr) return;
    // A count missing from a short count list pays nothing for its item.
    for (std::size_t i = 0; i < rewardUid.size() && i < rewardQuantity.size(); ++i) {
        const auto item = store->GetInvenItemData(rewardUid[i]);
        if (item == nullptr) continue;
        const int count = rewardQuantity[i];
        if (item->itemType == Type::RANDOMBOX) {
            // A count of 3 makes three separate draws; a count of 0 makes none.
            for (int n = 0; n < count; ++n) lines.DrawFromBox(rewardUid[i]);
            continue;
        }
        const auto rarity = KeepsRarity(item->itemType, tierClaim) ? item->rarity : ItemData::Rarity::NONE;
        lines.Add(item->itemType, rewardUid[i], count, rarity);
    }
}
