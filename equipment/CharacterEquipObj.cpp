/*
 * Keeps one equipment slot's item in step with its drawing. SetEquipment takes an item from the
 * caller, while Refresh pulls it from the logged-in player's profile. Both store it in
 * equipmentData, which EquipClick later hands to the inventory's popup, so a press acts on
 * whichever item was stored last.
 */
#include "equipment/CharacterEquipObj.h"

#include "equipment/InvenItemInfoObj.h"
#include "equipment/InventoryUI.h"
#include "lobby/GetItemListObj.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

// Slot numbers run from 1 to 6 and index the table directly, so 3 gives the glove frame. Index 0
// is a filler, and numbers outside the range, such as 7, get the same empty name instead of
// reading past the table.
const char* CharacterEquipObj::EmptySprite(int equipmentType) {
    static constexpr const char* kEmpty[] = {"",
                                             "equipment_slot_sword",
                                             "equipment_slot_armor",
                                             "equipment_slot_glove",
                                             "equipment_slot_shoes",
                                             "equipment_slot_ring",
                                             "equipment_slot_necklace"};
    return equipmentType >= 1 && equipmentType <= 6 ? kEmpty[equipmentType] : "";
}

void CharacterEquipObj::SetEquipment(const std::shared_ptr<EquipmentData>& item) {
    equipmentData = item;
    // The item is stored before this check, so a slot with nothing to draw on still answers
    // GetEquipmentData and presses.
    if (invenItemInfoObj == nullptr) return;
    invenItemInfoObj->SetEquipment(item.get());
    const int slot = static_cast<int>(equipmentType);
    invenItemInfoObj->SetPartText(InvenItemInfoObj::PartText(slot));
    invenItemInfoObj->SetPartIcon(GetItemListObj::SlotSprite(slot));
    if (item == nullptr) {
        invenItemInfoObj->SetGreenDotOn(false);
        invenItemInfoObj->SetBGSprite(EmptySprite(slot));
    }
}

void CharacterEquipObj::Refresh() {
    // With no player logged in, the slot keeps the item it already had.
    if (const Player* player = LoginManager::player.get()) equipmentData = player->GetEquip(static_cast<int>(equipmentType));
    if (equipmentData != nullptr && invenItemInfoObj != nullptr) invenItemInfoObj->RefreshEquipment(equipmentData.get());
}

void CharacterEquipObj::EquipClick() {
    InventoryUI::PlayEffect(157);
    // An empty slot still plays the press sound but opens nothing.
    if (equipmentData != nullptr && inventoryUI != nullptr) inventoryUI->EquipmentPopupOn(equipmentData, true);
}
