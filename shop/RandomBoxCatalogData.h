#pragma once
#include "data/ItemData.h"

#include <string>
#include <vector>

// One entry of a random-box catalog: what it grants, its weight in the catalog and the weights of
// the rarities it may come in.
class RandomBoxCatalogData {
public:
    std::string uid;
    std::string catalog;
    std::string category;
    std::string itemUid;
    ItemData::Rarity minRarity = ItemData::Rarity::NONE;
    ItemData::Rarity maxRarity = ItemData::Rarity::NONE;
    int probability = 0;
    int commonProbability = 0;
    int uncommonProbability = 0;
    int rareProbability = 0;
    int heroProbability = 0;
    int legendProbability = 0;
    int mythProbability = 0;
    int num = 0;
    int pMin = 0;
    int pMax = 0;
    std::vector<int> rarityProbability;

    // A copy of the table fields for a roll: no draw range and no rarity list until it is built.
    static RandomBoxCatalogData CopyOf(const RandomBoxCatalogData& data) {
        RandomBoxCatalogData copy = data;
        copy.pMin = 0;
        copy.pMax = 0;
        copy.rarityProbability.clear();
        return copy;
    }

    void SetProbabilityRange(int min) {
        pMin = min;
        pMax = min + probability - 1;
    }
    bool CheckRandomSelect(int select) const { return pMin <= select && select <= pMax; }
    void SetRarityProbability() {
        rarityProbability = {commonProbability, uncommonProbability, rareProbability,
                             heroProbability,   legendProbability,   mythProbability};
    }
    // A rarity from minRarity to maxRarity by the six rarity weights; NONE when none can come out.
    int GetRandomRarity() const;
};
