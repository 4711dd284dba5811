#pragma once
#include "data/ItemData.h"

#include <string>
#include <vector>

// The rewards of one chapter of a stage: parallel lists, entry i of each forming reward i.
class ChapterRewardData {
public:
    int uid = 0;
    int stage = 0;
    int chapter = 0;
    std::vector<ItemData::ItemType> rewardType;
    std::vector<std::string> rewardUid;
    std::vector<int> rewardValue;
};
