#pragma once
#include "data/ItemData.h"

#include <string>
#include <vector>

// The four parallel lists a claim hands to the lobby's grant, one entry per line, with the rules
// the lobby's claims share for what a reward uid becomes.
struct RewardLines {
    std::vector<ItemData::ItemType> types;
    std::vector<std::string> uids;
    std::vector<int> counts;
    std::vector<ItemData::Rarity> rarities;

    void Add(ItemData::ItemType type, const std::string& uid, int count, ItemData::Rarity rarity);
    // One equipment drawn from a random box: a row of its first catalog by weight, then a rarity by
    // that row's weights. False, adding nothing, when the box or its catalog has no row.
    bool OpenRandomBox(const std::string& box);
    // An item row's line: a random box opens once, another item keeps its type, count and rarity.
    // False for a uid without an item row.
    bool AddItem(const std::string& uid, int count);
    void Append(const RewardLines& other);
    bool Empty() const { return uids.empty(); }
    std::size_t Size() const { return uids.size(); }
    // A line creates equipment on the back end, so the inventory must have room.
    bool MakesEquipment() const;
};
