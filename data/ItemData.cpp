/*
 * Copies the table part of item records and maps upgrade stone ids to slots.
 */
#include "data/ItemData.h"

ItemData ItemData::CopyOf(const ItemData& data) {
    ItemData item;
    item.CopyRowPart(data);
    return item;
}

// The copy goes field by field because plain assignment would also overwrite instanceId and relic;
// a new row field must be added here.
void ItemData::CopyRowPart(const ItemData& data) {
    uid = data.uid;
    name = data.name;
    explain = data.explain;
    itemType = data.itemType;
    iconName = data.iconName;
    rarity = data.rarity;
}

EquipmentSlotType ItemData::UpgradeStoneUidToEquipmentType(const std::string& uid) {
    if (uid == "weaponUp") return EquipmentSlotType::WEAPON;
    if (uid == "armorUp") return EquipmentSlotType::ARMOR;
    if (uid == "gloveUp") return EquipmentSlotType::GLOVE;
    if (uid == "bootsUp") return EquipmentSlotType::BOOTS;
    if (uid == "ringUp") return EquipmentSlotType::RING;
    if (uid == "necklaceUp") return EquipmentSlotType::NECKLACE;
    return EquipmentSlotType::NONE;
}
