#pragma once
#include "data/ItemData.h"

#include <string>

// One entry of an event's coin exchange list.
class EventAchievementRewardData {
public:
    int uid = 0;
    int index = 0;
    ItemData::ItemType rewardType = ItemData::ItemType::NONE;
    std::string rewardUid;
    ItemData::Rarity rewardRarity = ItemData::Rarity::NONE;
    int rewardQuantity = 0;
    int cost = 0;
    int maxQuantity = 0;
};
