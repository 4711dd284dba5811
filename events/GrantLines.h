#pragma once
#include "data/ItemData.h"

#include <string>
#include <vector>

// The four parallel lists a claim hands to the lobby's grant, and the equipment drawn into them
// from random boxes.
struct GrantLines {
    std::vector<ItemData::ItemType> types;
    std::vector<std::string> uids;
    std::vector<int> counts;
    std::vector<ItemData::Rarity> rarities;
    // Equipment lines drawn from boxes.
    int drawn = 0;

    void Add(ItemData::ItemType type, const std::string& uid, int count, ItemData::Rarity rarity);
    // One piece of equipment from the box's first catalog: a weighted row, then a rarity by the
    // row's weights. False, adding nothing, when the box or its catalog has no row.
    bool DrawFromBox(const std::string& box);
    // An item row's line: a random box opens once, another item keeps its type, count and rarity.
    // False for a uid without an item row.
    bool AddItem(const std::string& uid, int count);
    void Append(const GrantLines& other);
    bool Empty() const { return types.empty(); }
    std::size_t Size() const { return types.size(); }
    // Equipment is made on the back end: the grant must ask for its record first.
    bool MakesEquipment() const;
};
