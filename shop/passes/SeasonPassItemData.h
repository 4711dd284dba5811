/*
 * Plain data for a single season reward, shared by pointer with the cell that shows it. The cell
 * reads the claimed flag from here again whenever its button is refreshed.
 */
#pragma once
#include "data/ItemData.h"

#include <string>

// One reward of the season's catalog: what it grants, on which level and track, and whether the
// player has claimed it.
class SeasonPassItemData {
public:
    int quantity = 0;
    ItemData::ItemType itemType = ItemData::ItemType::NONE;
    int itemRarity = 1;
    std::string uid;
    std::string icon;
    bool gain = false;
    // The season level from which the reward can be claimed; reaching it exactly is enough.
    int level = 0;
    // True for the free track, which needs no bought pass.
    bool free = false;

    // Resets the claimed flag and the rarity only; quantity, type, uid, icon, level and track keep
    // their values.
    void Init() {
        gain = false;
        itemRarity = 1;
    }
    int GetQuantity() const { return quantity; }
    void SetQuantity(int value) { quantity = value; }
    ItemData::ItemType GetItemType() const { return itemType; }
    void SetItemType(ItemData::ItemType value) { itemType = value; }
    int GetItemRarity() const { return itemRarity; }
    void SetItemRarity(int value) { itemRarity = value; }
    const std::string& GetUid() const { return uid; }
    void SetUid(std::string value) { uid = std::move(value); }
    const std::string& GetIcon() const { return icon; }
    void SetIcon(std::string value) { icon = std::move(value); }
    bool GetGain() const { return gain; }
    void SetGain(bool value) { gain = value; }
    int GetLevel() const { return level; }
    void SetLevel(int value) { level = value; }
    bool GetFree() const { return free; }
    void SetFree(bool value) { free = value; }
};
