#pragma once
#include "engine/FindChild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIReuseGrid.h"
#include "equipment/InventoryUI.h"
#include "equipment/ReforgePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Reaching the fuse popup's parts as a player does: its button on the inventory, its buttons and
// its list.
namespace fusetest {

// The popup opened through the inventory's fuse button.
inline ReforgePopup* OpenFuse(InventoryUI* inventory) {
    if (inventory == nullptr || inventory->reforgePopup == nullptr) return nullptr;
    inventory->ReforgeButtonClick();
    return inventory->reforgePopup;
}

inline void Press(ReforgePopup& popup, const char* button) {
    engine::GameObject* found = engine::FindChild(popup.ui, button);
    ASSERT_NE(found, nullptr) << button;
    found->GetComponent<engine::UIButton>()->OnClick();
}

// The list's tap on the cell of an item, blocked or not.
inline void Tap(ReforgePopup& popup, const std::string& instanceId) {
    for (const auto& record : popup.itemListReuseGrid->items()) {
        const auto* cell = dynamic_cast<const ReforgeItemCell*>(record.get());
        if (cell != nullptr && cell->equip->instanceId == instanceId) return popup.ItemSelect(cell->equip, nullptr);
    }
    ADD_FAILURE() << instanceId << " is not listed";
}

// The listed items whose cells are usable (or not).
inline std::vector<std::string> Usable(const ReforgePopup& popup, bool use = true) {
    std::vector<std::string> ids;
    for (const auto& record : popup.itemListReuseGrid->items()) {
        const auto* cell = dynamic_cast<const ReforgeItemCell*>(record.get());
        if (cell != nullptr && cell->use == use) ids.push_back(cell->equip->instanceId);
    }
    return ids;
}

}  // namespace fusetest
