/*
 * Fills one reward cell from an equipment or an item and keeps its display name for the bubble a
 * tap opens.
 */
#include "events/PostRewardObj.h"

#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "equipment/InvenItemInfoObj.h"
#include "events/PostUI.h"

void PostRewardObj::SetData(const EquipmentData& equipment) {
    if (itemObj != nullptr) itemObj->SetEquipment(&equipment, 0);
    name = MultiString::Text(equipment.name);
}

void PostRewardObj::SetData(const InvenItemData& item, int count) {
    if (itemObj != nullptr) itemObj->SetInvenItem(item, count);
    name = MultiString::Text(item.name);
    // A count of 3 adds " x3" to the name, while 0 or 1 leaves it bare.
    if (count >= 2) name += " x" + std::to_string(count);
}

void PostRewardObj::ClickItem() {
    if (postUI != nullptr) postUI->ShowRewardInfo(name, transform().position());
}
