/*
 * Shows one owned item in a reusable list cell and passes a click on it to the inventory screen.
 * The list hands a cell record to UpdateData, whose Init overloads store the inventory and the
 * item and fill the info view. A click then acts on whatever item was stored last.
 */
#include "equipment/ItemObj.h"

#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/InventoryUI.h"

void ItemObj::Awake() {
    if (invenItemInfoObj == nullptr) invenItemInfoObj = GetComponent<InvenItemInfoObj>();
    if (auto* button = GetComponent<engine::UIButton>()) button->onClick.Add(engine::Action::Of(this, &ItemObj::ItemClick));
}

void ItemObj::UpdateData(const std::shared_ptr<engine::UIReuseCellData>& data) {
    if (const auto* cell = dynamic_cast<const EquipmentCell*>(data.get())) Init(*cell);
}

void ItemObj::Init(const EquipmentCell& cellData) {
    inventoryUI = cellData.inventoryUI;
    Init(cellData.equip);
}

void ItemObj::Init(const std::shared_ptr<EquipmentData>& item) {
    itemData = item;
    // Also looked up here, so Init works on a cell whose Awake has not run yet.
    if (invenItemInfoObj == nullptr) invenItemInfoObj = GetComponent<InvenItemInfoObj>();
    if (invenItemInfoObj != nullptr) invenItemInfoObj->SetEquipment(item.get());
}

void ItemObj::Refresh() {
    if (invenItemInfoObj != nullptr) invenItemInfoObj->RefreshEquipment(itemData.get());
}

std::string ItemObj::GetInstanceID() const { return itemData != nullptr ? itemData->instanceId : std::string(); }

void ItemObj::ItemClick() {
    InventoryUI::PlayEffect(157);
    // A cell filled by item alone may have no inventory, so its click ends here.
    if (itemData == nullptr || inventoryUI == nullptr) return;
    if (itemData->material) {
        inventoryUI->EquipMaterialClick(*this, MultiString::Text(itemData->name));
    } else {
        inventoryUI->EquipmentPopupOn(itemData, false);
    }
}
