#pragma once
#include "data/ItemData.h"

#include <string>

// One entry of a named stage drop table, drawn by weight.
class StageDropTableData {
public:
    int uid = 0;
    std::string table;
    ItemData::ItemType itemType = ItemData::ItemType::NONE;
    std::string itemUid;
    ItemData::Rarity itemRarity = ItemData::Rarity::NONE;
    int quantity = 0;
    int probability = 0;
    int pMin = 0;
    int pMax = 0;

    void SetProbabilityRange(int start) {
        pMin = start;
        pMax = start + probability - 1;
    }
    bool CheckRandomSelect(int select) const { return pMin <= select && select <= pMax; }
};
