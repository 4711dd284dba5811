#pragma once
#include "data/EquipmentData.h"
#include "engine/Component.h"

#include <memory>

class InvenItemInfoObj;
class InventoryUI;

// An equipped slot of the inventory: draws the slot's item, or the slot's empty frame, and opens
// the equipment popup for the item on a press.
class CharacterEquipObj : public engine::Component {
public:
    EquipmentData::EquipmentType equipmentType = EquipmentData::EquipmentType::NONE;
    std::shared_ptr<EquipmentData> equipmentData;
    InvenItemInfoObj* invenItemInfoObj = nullptr;
    InventoryUI* inventoryUI = nullptr;

    void SetEquipment(const std::shared_ptr<EquipmentData>& item);
    // Draws the profile's item of the slot again.
    void Refresh();
    void EquipClick();
    const std::shared_ptr<EquipmentData>& GetEquipmentData() const { return equipmentData; }

    static const char* EmptySprite(int equipmentType);
};
