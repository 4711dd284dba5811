/*
 * Turns a bingo reward's raw columns into typed values; rewardRaritys is cleared first, so a
 * repeated call does not append the rarities twice.
 */
#include "events/EventBingoRewardData.h"

#include "data/Cell.h"

void EventBingoRewardData::SetArrayData() {
    rewardType = static_cast<Type>(rewardTypeInt);
    rewardUids = Cell::Split(rewardUidString);
    rewardQuantitys = Cell::SplitInts(rewardQuantityString);
    rewardRaritys.clear();
    for (const int rarity : Cell::SplitInts(rewardRarityString)) {
        rewardRaritys.push_back(rarity >= 1 && rarity <= 6 ? static_cast<ItemData::Rarity>(rarity) : ItemData::Rarity::NONE);
    }
}
