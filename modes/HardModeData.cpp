/*
 * Parses the four reward list strings of a hard stage and joins them by position into one list of
 * rewards.
 */
#include "modes/HardModeData.h"

#include "data/Cell.h"
#include "data/ItemData.h"

#include <algorithm>

void HardModeData::SetRewardList() {
    rewardType.clear();
    rewardUid.clear();
    rewardRarity.clear();
    rewardQuantity.clear();
    rewardList.clear();
    for (const auto& name : Cell::Split(rewardTypeListString)) rewardType.push_back(EnumValue<ItemData::ItemType>(name));
    rewardUid = Cell::Split(rewardUidListString);
    rewardRarity = Cell::SplitInts(rewardRarityListString);
    rewardQuantity = Cell::SplitInts(rewardQuantityListString);
    // Three uids with only two quantities give two rewards. The types are not copied into a
    // reward, yet a short type list still cuts the result.
    const std::size_t count =
        std::min({rewardType.size(), rewardUid.size(), rewardRarity.size(), rewardQuantity.size()});
    for (std::size_t i = 0; i < count; ++i) rewardList.push_back({rewardUid[i], rewardRarity[i], rewardQuantity[i]});
}
