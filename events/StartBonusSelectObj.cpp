/*
 * Fills one cell of the choice page and reports taps on it. The cell doesn't select itself:
 * ItemClick passes its index to StartBonusSelectUI, which clears the old cell and marks the new
 * one through SetSelected.
 */
#include "events/StartBonusSelectObj.h"

#include "data/EquipmentData.h"
#include "engine/GameObject.h"
#include "equipment/InvenItemInfoObj.h"
#include "events/StartBonusSelectUI.h"

void StartBonusSelectObj::SetData(StartBonusSelectUI* selectUI, const std::shared_ptr<EquipmentData>& equipment, int at) {
    startBonusSelectUI = selectUI;
    equipmentData = equipment;
    index = at;
    if (itemObj != nullptr && equipment != nullptr) {
        itemObj->SetEquipment(equipment.get(), static_cast<int>(ItemData::Rarity::HERO));
    }
    SetSelected(false);
    // The extra mark is tied to one uid, so a cell without equipment never shows it.
    if (hitObj != nullptr) hitObj->SetActive(equipment != nullptr && equipment->uid == "sword4");
}

void StartBonusSelectObj::SetSelected(bool on) {
    selected = on;
    if (selectObj != nullptr) selectObj->SetActive(on);
}

void StartBonusSelectObj::ItemClick() {
    if (startBonusSelectUI != nullptr) startBonusSelectUI->SelectItem(index);
}
