#pragma once
#include "engine/ui/UIReuseCell.h"

#include <memory>
#include <string>

class EquipmentData;
class InvenItemInfoObj;
class InventoryUI;

// One entry of an inventory list: an owned item, or a unit of a held upgrade material.
class EquipmentCell : public engine::UIReuseCellData {
public:
    InventoryUI* inventoryUI = nullptr;
    std::shared_ptr<EquipmentData> equip;
    bool equiped = false;
};

// The view of an inventory list cell.
class ItemObj : public engine::UIReuseCell {
public:
    InvenItemInfoObj* invenItemInfoObj = nullptr;
    std::shared_ptr<EquipmentData> itemData;
    InventoryUI* inventoryUI = nullptr;

    void Awake() override;
    void UpdateData(const std::shared_ptr<engine::UIReuseCellData>& data) override;
    void Init(const EquipmentCell& cellData);
    void Init(const std::shared_ptr<EquipmentData>& item);
    void Refresh();
    std::string GetInstanceID() const;
    void ItemClick();
};
