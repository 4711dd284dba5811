#pragma once
#include "data/EnumNames.h"

// One pick-up item placed in a map. The type's number also indexes the item templates and keys the
// run's item pool.
class StageItemData {
public:
    enum class ItemType { NONE = 0, GOLD = 1, POTION = 2, COLLECTION = 3, SHOP = 4, SP = 5, DASH = 6, JUMP = 7, EXP = 8, WINDFIELD = 9 };

    int index = 0;
    // -1 for a name the map file holds that names no type.
    ItemType itemType = ItemType::NONE;
    int value = 0;
    float localX = 0;
    float localY = 0;

    int GetIndex() const { return index; }
    void SetIndex(int v) { index = v; }
    ItemType GetItemType() const { return itemType; }
    void SetItemType(ItemType v) { itemType = v; }
    int GetValue() const { return value; }
    void SetValue(int v) { value = v; }
    float GetLocalX() const { return localX; }
    void SetLocalX(float v) { localX = v; }
    float GetLocalY() const { return localY; }
    void SetLocalY(float v) { localY = v; }
};

template <>
struct EnumNames<StageItemData::ItemType> {
    static constexpr std::array<std::string_view, 10> names{"NONE", "GOLD", "POTION", "COLLECTION", "SHOP",
                                                            "SP",   "DASH", "JUMP", "EXP",        "WINDFIELD"};
};
