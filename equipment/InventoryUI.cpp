#include "equipment/InventoryUI.h"

#include "engine/SingleInstance.h"

void InventoryUI::Awake() { engine::ClaimInstance(instance, this, false); }

void InventoryUI::OnDestroy() { engine::ReleaseInstance(instance, this); }
