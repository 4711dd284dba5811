#include "equipment/InventoryUI.h"

#include "engine/SingleInstance.h"

void InventoryUI::Awake() {
    if (engine::ClaimInstance(instance, this, false)) LobbyPanel::Awake();
}

void InventoryUI::OnDestroy() { engine::ReleaseInstance(instance, this); }
