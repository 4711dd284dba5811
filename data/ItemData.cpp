#include "data/ItemData.h"

ItemData ItemData::CopyOf(const ItemData& data) {
    ItemData item;
    item.CopyRowPart(data);
    return item;
}

void ItemData::CopyRowPart(const ItemData& data) {
    uid = data.uid;
    name = data.name;
    explain = data.explain;
    itemType = data.itemType;
    iconName = data.iconName;
    rarity = data.rarity;
}
