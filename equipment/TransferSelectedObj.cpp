/*
 * Keeps a popup slot's record, id and icon in step: SetEquipment with null leaves the same state
 * as CancelEquipment, with no record, an empty id and the "null" sprite.
 */
#include "equipment/TransferSelectedObj.h"

#include "data/EquipmentData.h"
#include "engine/ui/UISprite.h"

void TransferSelectedObj::SetEquipment(const std::shared_ptr<EquipmentData>& item) {
    selectedEquipmentData = item;
    selectedID = item != nullptr ? item->instanceId : "";
    if (iconSprite != nullptr) iconSprite->SetSpriteName(item != nullptr ? item->iconName : "null");
}

void TransferSelectedObj::CancelEquipment() {
    selectedEquipmentData.reset();
    selectedID.clear();
    if (iconSprite != nullptr) iconSprite->SetSpriteName("null");
}
